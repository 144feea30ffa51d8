pub struct Paths {
    a: std::collections::HashMap<String, u8>,
    b: ::std::vec::Vec<u8>,
    c: crate::model::Id,
    d: self::local::Thing,
    e: super::Parent<'static>,
    f: Self,
}
