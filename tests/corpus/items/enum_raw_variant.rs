#[derive(Serialize, Deserialize)]
pub enum Keyword {
    r#struct,
    r#fn,
    r#type { r#in: u8 },
}
