#[derive(Serialize, Deserialize)]
#[tarvo(rename = "Bits")]
union Bits {
    #[tarvo(rename = "u")]
    unsigned: u64,
    signed: i64,
}
