pub struct Anon<'a> {
    a: &'a str,
    b: std::borrow::Cow<'a, [u8]>,
    c: core::fmt::Arguments<'a>,
    d: Box<dyn Iterator<Item = &'a u8> + 'a>,
    e: fn(&'_ str) -> &'_ str,
    f: &'static [&'static str],
}
