/// What a parser can run into.
#[derive(Debug)]
pub enum ParseError {
    /// The input ended too soon.
    Eof,
    /// A byte that does not belong here.
    ///
    /// Holds the byte and its offset.
    Unexpected(u8, usize),
    /**
     * Multi-line block doc
     * with stars.
     */
    Other { reason: String },
}
