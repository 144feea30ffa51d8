pub struct Status(pub u8);
