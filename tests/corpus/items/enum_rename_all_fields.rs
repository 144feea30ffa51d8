#[derive(Serialize)]
#[tarvo(rename_all_fields = "camelCase")]
pub enum Event {
    Created { user_id: u64, created_at: u64 },
    Deleted { user_id: u64, #[tarvo(rename = "when")] deleted_at: u64 },
}
