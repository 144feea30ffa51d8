#[derive(Serialize, Deserialize)]
#[tarvo(tag = "t", content = "c")]
pub enum Block<'a> {
    Para(&'a str),
    Heading { level: u8, text: &'a str },
    Rule,
}
