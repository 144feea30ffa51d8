#[derive(Debug, Clone, Copy, PartialEq, Eq, EnumString, Display, EnumIter, AsRefStr, IntoStaticStr)]
#[strum(serialize_all = "snake_case", ascii_case_insensitive)]
pub enum Color {
    #[strum(serialize = "r", serialize = "red", to_string = "Red!")]
    Red,
    #[strum(props(hex = "#00ff00", alpha = "1.0"))]
    Green,
    #[strum(disabled)]
    Blue,
    #[strum(default)]
    Other(String),
}
