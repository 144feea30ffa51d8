pub struct Collected<T: Iterator<Item: Clone + Send>, U>
where
    U: IntoIterator<IntoIter: ExactSizeIterator, Item = T::Item>,
{
    items: T,
    more: U,
}
