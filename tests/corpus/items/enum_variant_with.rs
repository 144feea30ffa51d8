#[derive(Serialize, Deserialize)]
pub enum Timestamp {
    #[tarvo(with = "unix_seconds")]
    Seconds(SystemTime),
    #[tarvo(serialize_with = "ser_ms", deserialize_with = "de_ms")]
    Millis(SystemTime),
    #[tarvo(borrow)]
    Text(Cow<'static, str>),
}
