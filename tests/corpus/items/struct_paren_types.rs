struct Parens {
    a: (u8),
    b: &'static (dyn Any + Send),
    c: Box<(dyn Error + 'static)>,
}
