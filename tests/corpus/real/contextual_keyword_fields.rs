pub struct Kw {
    union: u8,
    default: u8,
    auto: u8,
    macro_rules: u8,
    raw: u8,
    safe: u8,
    r: u8,
    b: u8,
    c: u8,
    br: u8,
    cr: u8,
    rb: u8,
}
