#[derive(Debug, Clone, Serialize, Deserialize, PartialEq)]
#[tarvo(default, rename_all = "snake_case")]
pub struct AppConfig {
    #[tarvo(alias = "db", alias = "database_url")]
    pub database: DatabaseConfig,
    #[tarvo(flatten)]
    pub logging: LoggingConfig,
    #[tarvo(skip)]
    pub runtime_only: Option<std::sync::Arc<Runtime>>,
    #[tarvo(deserialize_with = "de::duration_from_str", serialize_with = "ser::duration_to_str")]
    pub shutdown_grace: std::time::Duration,
    #[tarvo(borrow)]
    pub label: std::borrow::Cow<'static, str>,
    #[tarvo(rename(serialize = "maxConn", deserialize = "max_connections"))]
    pub max_connections: u32,
    #[tarvo(bound(serialize = "T: Serialize", deserialize = "T: Deserialize<'de>"))]
    pub extra: std::collections::BTreeMap<String, toml::Value>,
}
