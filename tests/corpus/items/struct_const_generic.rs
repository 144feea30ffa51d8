pub struct Buffer<const N: usize> {
    data: [u8; N],
    len: usize,
}
