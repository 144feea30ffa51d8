#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd, Ord, Hash)]
#[cfg_attr(feature = "tarvo", derive(tarvo::Serialize, tarvo::Deserialize))]
pub struct Location {
    /// 1-based line
    pub line: usize,
    /// 1-based column, in chars
    pub column: usize,
    pub offset: usize,
}
