pub struct Turbofish {
    a: Vec::<u8>,
    b: std::result::Result::<(), String>,
}
