#[doc(hidden)]
#[allow(non_camel_case_types, dead_code, clippy::all)]
pub struct __private_marker_for_TypeName_do_not_use {
    __inner: (),
}
