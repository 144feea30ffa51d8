pub struct ConstArgs<const N: usize, const B: bool, const C: char> {
    a: Arr<{ N }>,
    b: Arr<3>,
    c: Signed<-1>,
    d: Flag<true>,
    e: Letter<'x'>,
    f: Arr<{ N * 2 }>,
    g: Arr<{ N + 1 }, { N - 1 }>,
    h: Arr<{ core::mem::size_of::<u64>() }>,
    i: Mixed<'static, u8, 4, { B }>,
    j: Arr<{ if B { 1 } else { 2 } }>,
    k: Arr<{ match N { 0 => 1, n => n } }>,
}
