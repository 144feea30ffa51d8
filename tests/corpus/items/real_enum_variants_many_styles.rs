#[derive(Serialize, Deserialize)]
#[tarvo(rename_all = "kebab-case")]
pub enum Command {
    Init,
    Add { #[tarvo(rename = "name")] package: String, dev: bool },
    Remove(String),
    Run(String, #[tarvo(default)] Vec<String>),
    #[tarvo(rename = "self-update")]
    SelfUpdate {},
}
