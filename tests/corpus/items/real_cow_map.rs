#[derive(Serialize, Deserialize)]
pub struct Labels<'a> {
    #[tarvo(borrow = "'a")]
    inner: BTreeMap<Cow<'a, str>, Cow<'a, str>>,
}
