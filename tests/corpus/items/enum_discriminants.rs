#[repr(u8)]
pub enum Opcode {
    Nop = 0,
    Load = 0x10,
    Store = 0b0010_0000,
    Jump = 1 << 6,
    Halt = 0xFF,
}
