#[derive(Debug, Clone, Serialize, Deserialize)]
#[tarvo(tag = "type", content = "data", rename_all = "SCREAMING_SNAKE_CASE")]
pub enum StorageBackend {
    #[tarvo(rename = "fs")]
    FileSystem { root: std::path::PathBuf, #[tarvo(default = "default_mode")] mode: u32 },
    S3 {
        bucket: String,
        region: Option<String>,
        #[tarvo(with = "byte_buf")]
        key: Vec<u8>,
    },
    #[tarvo(other)]
    Unknown,
}
