#[derive(Serialize, Deserialize)]
#[tarvo(remote = "std::time::Duration")]
struct DurationDef {
    #[tarvo(getter = "std::time::Duration::as_secs")]
    secs: u64,
    #[tarvo(getter = "std::time::Duration::subsec_nanos")]
    nanos: u32,
}
