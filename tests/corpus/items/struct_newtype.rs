#[derive(Serialize, Deserialize)]
#[tarvo(transparent)]
pub struct UserId(pub u64);
