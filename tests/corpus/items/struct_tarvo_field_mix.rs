#[derive(Serialize, Deserialize)]
pub struct Settings {
    #[tarvo(rename = "Name", default, skip_serializing_if = "String::is_empty")]
    name: String,
    #[tarvo(default = "Settings::default_level")]
    level: u8,
    #[tarvo(skip_deserializing)]
    derived: u32,
    #[tarvo(skip_serializing)]
    secret: Option<String>,
}
