#[repr(C)]
pub struct Callbacks {
    pub on_read: Option<unsafe extern "C" fn(ctx: *mut c_void, buf: *const u8, len: usize) -> isize>,
    pub on_close: Option<extern "C" fn(*mut c_void)>,
    pub user_data: *mut c_void,
}
