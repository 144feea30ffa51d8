#[repr(C)]
pub union MaybeString<'a> {
    owned: core::mem::ManuallyDrop<String>,
    borrowed: &'a str,
    bytes: core::mem::ManuallyDrop<[u8; 24]>,
}
