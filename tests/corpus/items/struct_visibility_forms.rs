pub struct Visibility {
    pub a: u8,
    pub(crate) b: u8,
    pub(self) c: u8,
    pub(super) d: u8,
    pub(in crate::model) e: u8,
    f: u8,
}
