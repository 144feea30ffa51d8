#[derive(Serialize, Deserialize)]
pub struct JsonRpc<P = Value> {
    pub jsonrpc: Version,
    pub method: String,
    #[tarvo(skip_serializing_if = "Option::is_none")]
    pub params: Option<P>,
    pub id: Option<Id>,
}
