#[derive(Clone, Debug, PartialEq)]
#[cfg_attr(feature = "codec", derive(Serialize, Deserialize))]
#[allow(clippy::large_enum_variant, dead_code)]
#[doc(hidden)]
#[my::attr(a = 1, b(c), [d], {e} => f)]
#[repr(align(8))]
pub struct Annotated {
    #[cfg(feature = "extra")]
    extra: u8,
    #[deprecated(since = "1.2.0", note = "use `other`")]
    old: u8,
}
