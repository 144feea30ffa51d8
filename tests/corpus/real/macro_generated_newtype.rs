#[doc = "A strongly typed identifier for `User` rows."]
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
#[repr(transparent)]
pub struct UserId(pub(crate) ::core::num::NonZeroU64);
