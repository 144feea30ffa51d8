#[derive(Deserialize)]
#[tarvo(rename_all = "kebab-case")]
pub struct Manifest {
    pub package: Package,
    #[tarvo(default)]
    pub dependencies: BTreeMap<String, Dependency>,
    #[tarvo(default, rename = "dev-dependencies")]
    pub dev_dependencies: BTreeMap<String, Dependency>,
    pub features: Option<HashMap<String, Vec<String>>>,
}
