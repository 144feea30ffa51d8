pub struct Tuples {
    a: (),
    b: (u8,),
    c: (u8, u16),
    d: (u8, u16,),
    e: ((), ((),), (((),),)),
    f: (u8),
    g: ((u8)),
    h: fn() -> !,
    i: Result<u8, !>,
    j: [(); 0],
}
