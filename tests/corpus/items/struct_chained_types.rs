pub struct Chain<'a, I: Iterator<Item = &'a u8> + Clone + 'a> {
    iter: std::iter::Peekable<I>,
}
