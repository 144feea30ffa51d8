#[derive(Debug, sqlx::FromRow)]
pub struct UserRow<'r> {
    #[sqlx(rename = "user_id")]
    pub id: uuid::Uuid,
    pub email: &'r str,
    #[sqlx(default)]
    pub nickname: Option<&'r str>,
    #[sqlx(try_from = "i64")]
    pub age: u8,
    #[sqlx(flatten)]
    pub address: Address,
}
