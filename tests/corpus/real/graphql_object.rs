#[derive(SimpleObject, InputObject, Clone)]
#[graphql(complex, rename_fields = "camelCase", input_name = "BookInput")]
pub struct Book {
    #[graphql(skip_input)]
    pub id: ID,
    pub title: String,
    #[graphql(deprecation = "use `authors`", name = "author")]
    pub legacy_author: Option<String>,
    #[graphql(validator(min_items = 1, max_items = 10))]
    pub authors: Vec<String>,
}
