#[repr(i32)]
enum Exprs {
    A = -1,
    B = 2 + 3 * 4,
    C = (1 << 4) | 0x0f,
    D = BASE + 1,
    E = Self::OFFSET as i32,
    F = consts::START,
    G = !0,
    H = size_of::<u64>() as i32,
    I = { 7 },
    J = [1, 2, 3][1],
    K = if cfg!(unix) { 1 } else { 2 },
    L = ((3)),
    M = 'a' as i32,
    N = i32::MAX - 1,
}
