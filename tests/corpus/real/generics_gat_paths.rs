pub struct Lending<'s, L: LendingIterator + 's>
where
    for<'a> L::Item<'a>: core::fmt::Debug,
    L::Item<'s>: Clone,
{
    inner: L,
    current: Option<<L as LendingIterator>::Item<'s>>,
}
