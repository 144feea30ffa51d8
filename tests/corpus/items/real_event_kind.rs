#[derive(Serialize, Deserialize, Debug)]
#[tarvo(tag = "event", content = "data", rename_all = "snake_case")]
pub enum WsEvent {
    Connected { session: String },
    Message(Box<RawValue>),
    Heartbeat,
    Closed { code: u16, reason: Option<String> },
}
