#[derive(Serialize, Deserialize)]
#[tarvo(tag = "type", rename_all = "lowercase")]
pub enum Request {
    Ping,
    Get { key: String },
    Set { key: String, value: Vec<u8> },
}
