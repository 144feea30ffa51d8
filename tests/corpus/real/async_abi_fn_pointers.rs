#[repr(C)]
pub struct Hooks {
    pub on_enter: Option<unsafe extern "C" fn(ctx: *mut c_void, id: u64)>,
    pub on_exit: Option<unsafe extern "C-unwind" fn(*mut c_void, u64) -> i32>,
    pub log: extern "system" fn(level: u32, msg: *const c_char, ...),
    pub rust_fn: for<'a> fn(&'a str) -> &'a str,
}
