pub struct Arrays {
    a: [u8; 4],
    b: [u8; LEN],
    c: [u8; Self::LEN],
    d: [u8; size_of::<u64>()],
    e: [u8; (N + 1) / 2],
    f: [u8; if FLAG { 1 } else { 2 }],
    h: [u8; -1 as usize],
    i: [u8; !0 >> 60],
}
