pub struct Adapter<T: Trait, I>
where
    I: Iterator,
    <I as Iterator>::Item: Into<<T as Trait>::Output>,
    <<T as Trait>::Output as IntoIterator>::IntoIter: Clone,
{
    item: <I as Iterator>::Item,
    out: <T>::Output,
    nested: <Vec<<T as Trait>::Output> as IntoIterator>::IntoIter,
    fq: <T as self::module::Trait<u8, N = 3>>::Assoc<'static>,
}
