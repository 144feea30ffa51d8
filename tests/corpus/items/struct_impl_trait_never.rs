struct Odd {
    infer: Vec<_>,
    never: fn() -> !,
    opaque: Box<impl Display + Send>,
}
