pub struct Objects<'a> {
    a: Box<dyn Trait>,
    b: Box<dyn Trait + Send>,
    c: Box<dyn Trait<u8, Assoc = u16> + 'a>,
    d: Box<dyn ::path::to::Trait>,
    e: Box<dyn crate::Trait + Sync + Send + 'static>,
    f: Box<dyn for<'x> Trait<&'x u8>>,
    g: Box<dyn ?Sized + Trait>,
    h: &'a dyn Fn(&str) -> Result<(), Box<dyn std::error::Error + Send + Sync>>,
    i: Box<dyn Iterator<Item = Box<dyn Iterator<Item = u8>>>>,
    j: Box<(dyn Trait)>,
}
