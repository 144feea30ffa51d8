pub struct Holder<T: (Clone) + ?Sized, F: (FnMut(u8) -> u8) + 'static>
where
    T: (for<'a> PartialEq<&'a T>),
{
    f: F,
    t: Box<T>,
}
