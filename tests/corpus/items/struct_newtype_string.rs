#[derive(Deserialize)]
pub struct Email(String);
