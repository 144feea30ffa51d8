#[repr(transparent)]
pub struct Transparent(NonZeroU32);
