#[repr(u16)]
pub enum Kind {
    First = 1u16,
    Second = 2_u16,
    Third = Kind::First as u16 + 2,
}
