pub enum Währung {
    Euro,
    Dollar,
    日本円 { betrag: u64 },
}
