pub enum Fixed<const N: usize> {
    Inline([u8; N]),
    Heap(Vec<u8>),
}
