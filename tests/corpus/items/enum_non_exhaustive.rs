#[non_exhaustive]
#[derive(Serialize, Deserialize)]
pub enum Version {
    V1,
    V2,
    #[non_exhaustive]
    V3 { minor: u8 },
}
