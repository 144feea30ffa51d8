union Raw<T>
where
    T: Copy,
{
    a: T,
    b: [u8; 4],
}
