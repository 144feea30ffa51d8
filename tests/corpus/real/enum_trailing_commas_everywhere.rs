pub enum Commas<T,> {
    A(T,),
    B { x: T, },
    C(),
    D {},
    E,
}
