pub struct Pointers<'a, T> {
    a: *const T,
    b: *mut T,
    c: *const *mut *const [u8],
    d: &'a mut &'a T,
    e: &'a [&'a mut [T]],
    f: Option<core::ptr::NonNull<dyn core::any::Any>>,
    g: *const dyn Fn(),
    h: &'a dyn core::any::Any,
    i: &'a (dyn core::any::Any + Send),
    j: Box<[Box<str>]>,
    k: &&&T,
    l: &mut &mut T,
}
