#[derive(Deserialize)]
#[tarvo(untagged, expecting = "a number, a string or a list of them")]
pub enum OneOrMany<'a, T> {
    One(T),
    #[tarvo(borrow)]
    Text(&'a str),
    Many(Vec<T>),
}
