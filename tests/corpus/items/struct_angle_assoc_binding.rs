pub struct Stream<I> {
    inner: Box<dyn Iterator<Item = I> + Send>,
    peeked: Option<I>,
}
