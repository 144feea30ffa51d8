struct Bounded<I: Iterator<Item: Clone>> {
    iter: I,
}
