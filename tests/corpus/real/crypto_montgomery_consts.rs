pub struct Params {
    pub modulus: [u64; 4],
    pub r2: [u64; 4],
    pub inv: u64,
    pub generator: [u64; 0x4],
}
