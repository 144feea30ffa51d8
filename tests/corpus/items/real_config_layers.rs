#[derive(Debug, Default, Deserialize)]
#[tarvo(default)]
pub struct Layered {
    #[tarvo(rename = "log-level", alias = "log_level")]
    pub log_level: Option<String>,
    #[tarvo(deserialize_with = "parse_duration")]
    pub timeout: Duration,
    pub retries: u8,
}
