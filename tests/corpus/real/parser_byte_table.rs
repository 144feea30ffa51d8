pub struct Lookup {
    pub table: [u8; 256],
    pub magic: [u8; 4],
    pub bom: &'static [u8],
    pub name: &'static str,
}
