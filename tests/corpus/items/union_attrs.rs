#[derive(Serialize)]
#[repr(C, packed)]
pub(crate) union Packed<'a> {
    #[tarvo(skip)]
    bytes: [u8; 8],
    /// the wide view
    word: u64,
    ptr: &'a u8,
}
