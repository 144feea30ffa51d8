struct Visitor<F: for<'de> FnMut(&'de [u8]) -> usize> {
    visit: F,
}
