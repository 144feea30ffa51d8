#[derive(Serialize, Deserialize)]
enum Holder<T> {
    #[tarvo(bound(serialize = "T: Serialize", deserialize = "T: Deserialize<'de>"))]
    Value(T),
    Nothing,
}
