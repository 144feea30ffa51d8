#[derive(Serialize, Deserialize)]
#[tarvo(remote = "other::Ordering")]
pub enum OrderingDef {
    Less = -1,
    Equal = 0,
    Greater = 1,
}
