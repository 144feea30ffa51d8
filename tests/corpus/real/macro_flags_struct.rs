#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd, Ord, Hash)]
#[repr(transparent)]
pub struct Flags(<Flags as ::bitflags::__private::PublicFlags>::Internal);
