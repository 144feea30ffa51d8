#[repr(usize)]
enum Sized {
    Byte = core::mem::size_of::<u8>(),
    Word = mem::size_of::<usize>() * 2,
    Align = <u64 as Trait>::ALIGN,
    Blocky = { let x = 3; x * 2 },
}
