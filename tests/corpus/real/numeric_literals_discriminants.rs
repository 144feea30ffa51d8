#[repr(u64)]
pub enum Magic {
    Decimal = 1_000u64,
    Binary = 0b1010_1010,
    Octal = 0o755,
    Hex = 0xDEAD_BEEF,
    Shifted = 1 << 40,
    Negated = !0 >> 1,
    Paren = (3 * 7) + 2,
    Max = u32::MAX as u64,
}
