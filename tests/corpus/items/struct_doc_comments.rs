/// A point in two dimensions.
///
/// Coordinates are in "pixels" \ screen space.
#[derive(Serialize, Deserialize)]
pub struct Point {
    /// Horizontal position.
    pub x: i32,
    /** Vertical position. */
    pub y: i32,
}
