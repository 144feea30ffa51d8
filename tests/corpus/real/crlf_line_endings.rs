/// Written on a system with CRLF line endings.
///
/// ```
/// let x = 1;
/// ```
/** Block doc with
 * CRLF inside. */
pub struct Crlf {
    // comment
    pub a: u8, /* block */
    pub b: &'static str,
}
