#[derive(Serialize, Deserialize, ToSchema, Validate)]
#[schema(example = json!({"id": 1, "name": "Buy groceries", "done": false}))]
pub struct Todo {
    #[schema(example = 1, minimum = 0)]
    pub id: i64,
    #[validate(length(min = 1, max = 100), custom(function = "validate_name"))]
    #[schema(pattern = r"^[a-zA-Z0-9 ]+$")]
    pub name: String,
    #[validate(email)]
    pub owner_email: Option<String>,
    #[tarvo(default)]
    pub done: bool,
}
