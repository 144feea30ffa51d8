pub struct Holder<'a, T>
where
    T: ?Sized + 'a,
{
    value: &'a T,
}
