pub struct Ws { a: u8, b: u8,‎ c: u8,  d: u8, e: u8, ‏}
