pub struct Größe {
    höhe: u32,
    breite: u32,
    名前: String,
}
