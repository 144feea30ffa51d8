#[tarvo(rename = "a"x)] union U { a: u8 }
