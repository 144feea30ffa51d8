pub struct Tuples {
    unit: (),
    single: (u8,),
    pair: (String, Vec<u8>),
    nested: ((u8, u8), (i64, (bool, char))),
}
