/// Parses input like `key = "value"`.
///
/// ```
/// let x = 1;
/// assert_eq!(x, 1);
/// ```
pub struct KeyValue {
    key: String,
    value: String,
}
