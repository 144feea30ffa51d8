#[derive(Serialize)]
pub enum Op {
    #[tarvo(rename_all = "SCREAMING_SNAKE_CASE")]
    Insert { row_id: u64, table_name: String },
    Remove(u64),
}
