pub struct Deep {
    map: HashMap<String, Vec<Option<Box<HashMap<u8, Vec<Vec<u8>>>>>>>,
    shift: Vec<Vec<Vec<u8>>>,
}
