pub struct BytesView<'buf, B: AsRef<[u8]> + ?Sized = [u8]> {
    buf: &'buf B,
    range: core::ops::Range<usize>,
}
