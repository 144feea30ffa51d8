pub enum Callback {
    Simple(fn(u8)),
    Borrowing(for<'a> fn(&'a str) -> &'a str),
    Boxed(Box<dyn for<'a> Fn(&'a [u8]) + Send>),
    Unsafe(unsafe extern "C" fn(*const c_char) -> c_int),
}
