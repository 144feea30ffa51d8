#[derive(Deserialize)]
pub enum Segment<'a> {
    Literal(&'a str),
    Escaped(#[tarvo(borrow)] Cow<'a, str>),
    Bytes { data: &'a [u8] },
}
