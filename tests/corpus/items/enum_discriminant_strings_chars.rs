#[repr(u32)]
enum Chars {
    A = b'a' as u32,
    B = 'b' as u32,
    Esc = b'\x1b' as u32,
}
