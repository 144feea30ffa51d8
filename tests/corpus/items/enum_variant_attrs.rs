#[derive(Serialize, Deserialize)]
pub enum Status {
    #[tarvo(rename = "ok")]
    Ok,
    #[tarvo(alias = "error", alias = "failure")]
    Err(String),
    #[tarvo(skip)]
    Internal,
    #[tarvo(other)]
    Unknown,
}
