#[tarvo_with::tarvo_as]
#[derive(Serialize, Deserialize)]
pub struct Mapped {
    #[tarvo_as(as = "Vec<(_, _)>")]
    pub pairs: std::collections::HashMap<u32, String>,
    #[tarvo_as(as = "Option<DisplayFromStr>")]
    pub port: Option<u16>,
    #[tarvo(rename = "r#type")]
    pub kind: String,
}
