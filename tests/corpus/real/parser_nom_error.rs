#[derive(Debug, PartialEq)]
pub enum Err<E> {
    /// There was not enough data
    Incomplete(Needed),
    /// The parser had an error (recoverable)
    Error(E),
    /// The parser had an unrecoverable error: we got to the right
    /// branch and we know other branches won't work, so backtrack
    /// as fast as possible
    Failure(E),
}
