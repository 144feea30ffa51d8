/// # Examples
///
/// ```rust
/// use tarvo::Serialize;
///
/// #[derive(Serialize)]
/// struct Point { x: i32, y: i32 }
///
/// let s = "a \"quoted\" string with \\ backslash";
/// ```
///
/// ```text
/// +-----+-----+
/// | a   | b   |
/// +-----+-----+
/// ```
pub struct Point3 {
    pub x: f64,
    pub y: f64,
    pub z: f64,
}
