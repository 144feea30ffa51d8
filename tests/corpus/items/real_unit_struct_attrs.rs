/// Marker for the default encoding.
#[derive(Debug, Default, Clone, Copy, PartialEq, Eq, Serialize, Deserialize)]
#[tarvo(rename = "default")]
pub struct DefaultEncoding;
