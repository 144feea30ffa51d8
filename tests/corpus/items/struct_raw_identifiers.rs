#[derive(Serialize)]
pub struct r#Type {
    r#type: String,
    r#match: Option<u8>,
    #[tarvo(rename = "loop")]
    r#loop: bool,
}
