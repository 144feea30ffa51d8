#[convert_with::converted]
#[derive(Serialize, Deserialize)]
pub struct Mapped {
    #[converted(as = "Vec<(_, _)>")]
    pub pairs: std::collections::HashMap<u32, String>,
    #[converted(as = "Option<ParsedText>")]
    pub port: Option<u16>,
    #[tarvo(rename = "r#type")]
    pub kind: String,
}
