#[derive(Serialize)]
#[allow(deprecated)]
pub enum Api {
    Current,
    #[deprecated(note = "use Current")]
    Legacy,
}
