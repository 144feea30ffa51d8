pub struct Registry {
    by_name: hashbrown_map!(String => usize),
    list: vec_of![Entry],
    table: tuple_type! { u8, u16, u32 },
}
