pub struct Hasher<D: Digest + Default = Sha256, const OUT: usize = 32>
where
    D::OutputSize: ArrayLength<u8>,
{
    state: D,
    buffer: GenericArray<u8, <D as BlockSizeUser>::BlockSize>,
    out: [u8; OUT],
}
