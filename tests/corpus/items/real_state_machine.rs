pub enum State<'a, I: Iterator<Item = &'a Token>> {
    Start,
    InString { start: usize, escaped: bool },
    InNumber(usize),
    Done(Result<Ast<'a>, ParseError>),
    Peeking(core::iter::Peekable<I>),
}
