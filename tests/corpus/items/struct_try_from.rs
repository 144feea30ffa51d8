#[derive(Deserialize)]
#[tarvo(try_from = "Vec<u8>", expecting = "a byte buffer")]
pub struct Checked(Vec<u8>);
