#[derive(Copy, Clone)]
#[repr(transparent)]
pub struct FieldElement51(pub(crate) [u64; 5]);
