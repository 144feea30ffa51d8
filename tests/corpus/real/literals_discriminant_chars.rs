#[repr(u32)]
pub enum Codepoint {
    Null = '\0' as u32,
    Apostrophe = b'\'' as u32,
    Euro = '€' as u32,
    Max = char::MAX as u32,
    Emoji = '\u{1F600}' as u32,
}
