pub struct MapRequestLayer<F, S, I, T = ()>
where
    F: FnMut(Request<I>) -> Result<Request<I>, T> + Clone,
    S: Service<Request<I>>,
{
    f: F,
    _marker: PhantomData<fn(S, I) -> T>,
}
