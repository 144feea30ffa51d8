#[derive(Debug, Clone, PartialEq)]
pub enum ParseError {
    #[error("unexpected character {0:?} at offset {1}")]
    Unexpected(char, usize),
    #[error("unterminated string starting at {start}")]
    Unterminated { start: usize },
    #[error("number too large: {}", .0)]
    Overflow(String),
    #[error("{msg}")]
    Custom { msg: std::borrow::Cow<'static, str> },
}
