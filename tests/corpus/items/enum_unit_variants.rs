#[derive(Serialize, Deserialize, Clone, Copy)]
#[tarvo(rename_all = "snake_case")]
pub enum Color {
    Red,
    Green,
    Blue,
}
