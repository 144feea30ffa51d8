#[deprecated]
#[deprecated = "use Other"]
#[deprecated(since = "0.3.0", note = "renamed to `NewName`")]
#[must_use]
#[must_use = "this value should be used"]
#[non_exhaustive]
pub struct OldName {
    #[deprecated(note = "field is unused")]
    pub legacy: u32,
}
