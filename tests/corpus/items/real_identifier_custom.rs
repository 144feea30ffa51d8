#[derive(Deserialize)]
#[tarvo(field_identifier)]
enum FieldId<'a> {
    Name,
    Age,
    #[tarvo(other)]
    Unknown,
    #[tarvo(borrow)]
    Other(&'a str),
}
