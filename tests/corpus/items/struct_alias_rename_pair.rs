#[derive(Deserialize)]
pub struct Legacy {
    #[tarvo(alias = "userName", alias = "user_name")]
    username: String,
    #[tarvo(rename(serialize = "ser_name", deserialize = "de_name"))]
    both: u8,
}
