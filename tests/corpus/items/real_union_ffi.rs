#[repr(C)]
#[derive(Copy, Clone)]
pub union epoll_data {
    pub ptr: *mut core::ffi::c_void,
    pub fd: i32,
    pub u32: u32,
    pub u64: u64,
}
