pub enum Access {
    Public { pub value: u8 },
    Crate(pub(crate) u8),
}
