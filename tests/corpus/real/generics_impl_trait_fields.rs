pub struct Lazy<F: FnOnce() -> impl Sized, G = fn() -> (impl Iterator<Item = u8> + Send)> {
    f: F,
    g: G,
    h: Box<dyn Fn(impl AsRef<str>) -> impl core::fmt::Display>,
}
