#[derive(Deserialize)]
#[tarvo(expecting = "a struct with \"x\" and `y`")]
struct Expecting {
    x: u8,
    y: u8,
}
