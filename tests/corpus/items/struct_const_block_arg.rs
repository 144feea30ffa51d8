pub struct Padded<const N: usize> {
    bytes: [u8; { N + 1 }],
    extra: Array<u8, { N * 2 }>,
}
