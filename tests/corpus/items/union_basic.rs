#[repr(C)]
pub union IntOrFloat {
    i: u32,
    f: f32,
}
