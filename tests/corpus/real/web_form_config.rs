#[derive(Deserialize, Debug)]
#[tarvo(rename_all = "kebab-case", deny_unknown_fields)]
pub struct ServerConfig {
    #[tarvo(default = "default_bind")]
    pub bind: std::net::SocketAddr,
    #[tarvo(default, with = "duration_text")]
    pub request_timeout: std::time::Duration,
    #[tarvo(rename = "tls")]
    pub tls_config: Option<TlsConfig>,
    #[tarvo(skip_serializing_if = "Vec::is_empty", default)]
    pub allowed_origins: Vec<String>,
    pub max_body_bytes: u64,
}
