#[repr(u8)]
pub enum Op {
    Nop = 0,
    Push(u32) = 1,
    Jump { target: u16, cond: bool } = 2,
    Halt = 0xFF,
}
