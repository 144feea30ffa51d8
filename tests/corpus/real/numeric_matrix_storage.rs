#[repr(C)]
#[derive(Copy, Clone, Hash, Debug, PartialEq, Eq)]
pub struct ArrayStorage<T, const R: usize, const C: usize>(pub [[T; R]; C]);
