#[derive(Clone, Serialize, Deserialize)]
#[tarvo(from = "String", into = "String", try_from = "&str")]
#[tarvo(crate = "::tarvo")]
pub struct Email(String);
