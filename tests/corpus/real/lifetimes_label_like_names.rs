pub struct Names<'de, 'static_like, 'r#fn, '_x> {
    a: &'de str,
    b: &'static_like str,
    c: &'r#fn str,
    d: &'_x str,
}
