#[derive(Serialize, Deserialize)]
pub struct Event {
    #[tarvo(with = "time::rfc3339")]
    at: OffsetDateTime,
    #[tarvo(serialize_with = "ser_hex", deserialize_with = "de_hex")]
    hash: [u8; 32],
    #[tarvo(skip_serializing_if = "Option::is_none")]
    note: Option<String>,
}
