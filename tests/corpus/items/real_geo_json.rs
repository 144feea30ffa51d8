#[derive(Serialize, Deserialize)]
#[tarvo(tag = "type")]
pub enum Geometry {
    Point { coordinates: [f64; 2] },
    LineString { coordinates: Vec<[f64; 2]> },
    Polygon { coordinates: Vec<Vec<[f64; 2]>> },
    GeometryCollection { geometries: Vec<Geometry> },
}
