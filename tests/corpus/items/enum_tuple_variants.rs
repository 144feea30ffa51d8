#[derive(Serialize, Deserialize)]
pub enum Shape {
    Circle(f64),
    Rect(f64, f64),
    Polygon(Vec<(f64, f64)>),
    Empty(),
}
