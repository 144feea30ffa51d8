#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash, PartialOrd, Ord)]
#[repr(u8)]
pub enum TokenKind {
    Whitespace = 0x00,
    LineComment = 0x01,
    BlockComment { terminated: bool } = 0x02,
    Ident = b'i',
    Literal { kind: LiteralKind, suffix_start: u32 } = 4,
    Semi = b';',
    Comma = b',',
    Dot = b'.',
    OpenParen = b'(',
    CloseParen = b')',
    Unknown = 0xFF,
}
