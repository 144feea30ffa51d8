#[repr(C)]
#[derive(Copy, Clone)]
pub union Value {
    pub i: i64,
    pub u: u64,
    pub f: f64,
    pub p: *mut core::ffi::c_void,
    pub s: [core::ffi::c_char; 8],
}
