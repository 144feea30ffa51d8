#[derive(Serialize)]
pub struct Patch {
    #[tarvo(skip_serializing_if = "is_default")]
    pub count: u32,
    #[tarvo(skip_serializing_if = "Vec::is_empty", default)]
    pub items: Vec<Item>,
    #[tarvo(serialize_with = "crate::ser::ordered_map")]
    pub extra: HashMap<String, String>,
}
