pub struct Opaque<F = fn() -> (impl Sized + Send)> {
    a: Box<dyn Fn() -> Box<impl Iterator<Item = u8>>>,
    b: F,
    c: Vec<impl Clone>,
    d: fn(impl Into<String>),
    e: &'static (impl core::fmt::Debug + ?Sized),
}
