pub enum r#enum {
    r#struct,
    r#impl(u8),
    r#fn { r#in: u8, r#ref: u16 },
    r#loop = 4,
}
