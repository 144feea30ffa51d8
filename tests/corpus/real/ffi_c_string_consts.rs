pub struct Names {
    pub a: [u8; b"abc\x00".len()],
    pub b: [u8; br"raw\bytes".len()],
    pub c: [u8; c"nul-terminated".to_bytes().len()],
    pub d: [u8; cr#"raw "c" string"#.count_bytes()],
}
