#[derive(Serialize, Deserialize)]
#[tarvo(bound(serialize = "T: Serialize", deserialize = "T: Deserialize<'de>"))]
pub struct Wrapper<T> {
    #[tarvo(bound = "T: Clone")]
    inner: T,
}
