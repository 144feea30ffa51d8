pub(crate) struct VisibilityForms {
    pub a: u8,
    pub(crate) b: u8,
    pub(self) c: u8,
    pub(super) d: u8,
    pub(in crate::a::b) e: u8,
    pub(in super::super) f: u8,
    pub(in self) g: u8,
    h: u8,
}
