#[derive(Deserialize)]
pub enum Token {
    Word(String),
    Number(i64),
    #[tarvo(untagged)]
    Other(Value),
    #[tarvo(untagged)]
    Raw { bytes: Vec<u8> },
}
