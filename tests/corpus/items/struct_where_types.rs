pub struct Complex<T>
where
    Vec<T>: Clone,
    for<'x> &'x T: IntoIterator,
    <T as Deref>::Target: Sized,
    [T; 2]: Default,
{
    value: T,
}
