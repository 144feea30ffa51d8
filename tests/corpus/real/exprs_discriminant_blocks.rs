pub enum Blocks {
    A = { const X: isize = 3; X },
    B = { let y = 2; y * 2 },
    C = loop { break 3 },
    D = 'a: { break 'a 4 },
    E = { if true { 5 } else { 6 } },
    F = (|x: isize| x + 1)(6),
    G = Point { x: 1, y: 2 }.x,
    H = std::mem::size_of::<[u8; 3]>() as isize,
    I = while false {} as isize,
}
