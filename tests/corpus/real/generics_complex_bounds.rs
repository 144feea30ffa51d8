pub struct Pipeline<I, O, F, E>
where
    I: IntoIterator,
    I::Item: AsRef<[u8]> + Send + 'static,
    F: for<'a> Fn(&'a I::Item) -> Result<O, E> + Clone + Send + Sync,
    O: Default + core::fmt::Debug + ?Sized,
    E: std::error::Error + From<std::io::Error> + 'static,
    Vec<O>: FromIterator<O>,
    for<'x> &'x O: IntoIterator<Item = &'x u8>,
{
    input: I,
    f: F,
    _out: PhantomData<(Box<O>, E)>,
}
