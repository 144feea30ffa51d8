pub struct r#Raw<r#T, 'r#a> {
    pub r#type: r#T,
    pub r#match: &'r#a str,
    pub r#async: bool,
    pub r#dyn: r#crate_like::r#mod::r#Item,
    r#try: u8,
    r#yield: (),
}
