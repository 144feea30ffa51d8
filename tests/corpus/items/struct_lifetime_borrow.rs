#[derive(Deserialize)]
pub struct Record<'a> {
    #[tarvo(borrow)]
    pub key: Cow<'a, str>,
    pub value: &'a str,
    pub raw: &'a [u8],
}
