pub struct Buffer<T, const N: usize>
where
    [(); N * 2]: Sized,
    [T; N + 1]: Default,
{
    data: [T; { N * 2 }],
    extra: [u8; N / 8 + (N % 8 != 0) as usize],
    shift: [u8; 1 << 4],
    mask: [u16; !0u8 as usize],
}
