#[derive(Debug, Clone, Queryable, Selectable, Insertable, AsChangeset)]
#[diesel(table_name = crate::schema::posts)]
#[diesel(check_for_backend(diesel::pg::Pg))]
pub struct Post {
    pub id: i32,
    pub title: String,
    pub body: String,
    pub published: bool,
    #[diesel(column_name = createdAt)]
    pub created_at: chrono::DateTime<chrono::Utc>,
    #[diesel(treat_none_as_null = true)]
    pub deleted_at: Option<chrono::NaiveDateTime>,
}
