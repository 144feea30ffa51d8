pub struct MacroTypes {
    a: my_type!(),
    b: my_type![u8; 4],
    c: my_type! { a, b },
    d: path::to::my_type!(x),
    e: Vec<my_type!(u8)>,
    f: [my_type!(); 2],
}
