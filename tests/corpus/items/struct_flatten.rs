#[derive(Serialize, Deserialize)]
pub struct Envelope {
    id: u64,
    #[tarvo(flatten)]
    meta: BTreeMap<String, Value>,
}
