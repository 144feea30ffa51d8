union union { union: u8, default: u16 }
