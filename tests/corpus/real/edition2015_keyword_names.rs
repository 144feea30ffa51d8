// From a 2015-edition crate: the later keywords are plain names there and
// trait objects are written without `dyn`.
pub struct Legacy<'a> {
    a: Box<Error + Send + Sync>,
    b: &'a Fn(u8) -> u8,
    c: Box<Trait + 'a>,
    d: &'a (Trait + Send),
    dyn: u8,
    async: bool,
    try: u8,
    await: Option<u8>,
}
