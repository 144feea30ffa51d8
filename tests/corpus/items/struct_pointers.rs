#[repr(C)]
pub struct RawParts {
    ptr: *const u8,
    mut_ptr: *mut u8,
    vtable: *const *const (),
    len: usize,
}
