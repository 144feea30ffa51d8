#[derive(Serialize, Deserialize)]
#[tarvo(rename_all = "camelCase")]
pub struct ApiResponse {
    status_code: u16,
    request_id: String,
    #[tarvo(rename = "payload")]
    body: Vec<u8>,
}
