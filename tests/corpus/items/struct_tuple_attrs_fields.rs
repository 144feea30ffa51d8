#[derive(Serialize, Deserialize)]
pub struct Rgb(
    #[tarvo(rename = "r")] pub u8,
    /// green
    pub u8,
    #[tarvo(skip)] u8,
);
