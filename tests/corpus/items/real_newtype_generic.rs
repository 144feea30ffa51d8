#[derive(Serialize, Deserialize)]
#[tarvo(transparent)]
pub struct Sorted<T: Ord>(pub Vec<T>);
