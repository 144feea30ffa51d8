#[derive(Serialize, Deserialize)]
#[tarvo(from = "String", into = "String")]
pub struct Name {
    inner: String,
}
