#[repr(C)]
#[derive(Clone, Copy, Debug)]
pub enum Signal {
    Hup = 1,
    Int = 2,
    Quit = 3,
    Kill = 9,
    Term = 15,
    User = (Self::Term as isize) + 0x10,
}
