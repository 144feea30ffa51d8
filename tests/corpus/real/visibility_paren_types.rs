pub struct VisAmb(pub (crate::Foo), pub(crate) (u8), pub (self::Bar), pub(in crate) u8, pub (super::X,));
