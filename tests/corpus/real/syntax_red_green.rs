#[derive(Clone, PartialEq, Eq, Hash)]
#[repr(transparent)]
pub struct SyntaxNode(rowan::cursor::SyntaxNode);
