#[derive(Clone, Copy, Debug, PartialEq, Eq, Default)]
pub enum RoundingMode {
    #[default]
    HalfEven,
    HalfUp,
    HalfDown,
    Ceiling,
    Floor,
    Up = -2,
    Down = -0x1,
}
