pub(in crate::a::b) struct Scoped {
    pub(in super::super) value: u32,
}
