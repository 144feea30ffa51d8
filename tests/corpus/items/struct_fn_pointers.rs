pub struct VTable {
    drop: unsafe fn(*mut ()),
    clone: unsafe extern "C" fn(*const ()) -> *mut (),
    call: extern "C" fn(u32, ...) -> i32,
    plain: fn(),
    hrtb: for<'a> fn(&'a u8) -> &'a u8,
    named: fn(x: u8, _: u16) -> bool,
}
