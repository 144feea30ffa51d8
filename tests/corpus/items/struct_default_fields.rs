#[derive(Deserialize)]
#[tarvo(default)]
pub struct Config {
    #[tarvo(default = "default_port")]
    pub port: u16,
    pub host: String,
    #[tarvo(skip)]
    cache: Option<Box<dyn Fn() + Send + Sync>>,
}
