#[derive(Deserialize)]
#[tarvo(field_identifier, rename_all = "lowercase")]
enum Field {
    Secs,
    Nanos,
    #[tarvo(other)]
    Other,
}
