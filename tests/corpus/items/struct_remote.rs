#[derive(Serialize, Deserialize)]
#[tarvo(remote = "Duration")]
pub struct DurationDef {
    #[tarvo(getter = "Duration::as_secs")]
    secs: u64,
    nanos: u32,
}
