#[derive(Serialize)]
pub struct Marker;
