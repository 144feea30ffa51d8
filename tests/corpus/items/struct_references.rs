pub struct Refs<'a> {
    shared: &'a str,
    unique: &'a mut Vec<u8>,
    nested: &'a &'a [&'a str],
    anonymous: &'static str,
}
