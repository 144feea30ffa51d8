pub struct Assoc<T: Iterator> {
    item: <T as Iterator>::Item,
    next: Option<<T as IntoIterator>::IntoIter>,
}
