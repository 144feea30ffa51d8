pub struct Odd<T>
where
    T: Iterator,
    <T as Iterator>::Item: Sized,
    for<'a> <&'a T as IntoIterator>::Item: Copy,
    [T; 2]: Sized,
    (T, T): Sized,
    &'static T: Sized,
    fn(T) -> T: Copy,
    dyn Fn(T): Sized,
    T::Item: 'static,
    Self: Sized,
{
    t: T,
}
