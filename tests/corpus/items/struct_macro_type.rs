pub struct Generated {
    field: ty!(u8),
    other: my_macro![String, Vec<u8>],
    braced: crate::types::pick! { A },
}
