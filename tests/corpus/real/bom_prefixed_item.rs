/// Saved by an editor that writes a byte order mark.
#[derive(Debug)]
pub struct WithBom {
    pub a: u8,
}
