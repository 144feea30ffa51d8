#[derive(Deserialize)]
pub struct Pair<'a, 'b> {
    #[tarvo(borrow = "'a + 'b")]
    both: Both<'a, 'b>,
}
