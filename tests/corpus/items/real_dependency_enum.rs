#[derive(Deserialize)]
#[tarvo(untagged)]
pub enum Dependency {
    Simple(String),
    Detailed(Box<DetailedDependency>),
}
