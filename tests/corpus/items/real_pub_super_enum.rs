pub(super) enum Internal<'a> {
    Borrowed(&'a [u8]),
    Owned(Vec<u8>),
}
