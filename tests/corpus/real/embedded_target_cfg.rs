#[cfg(all(target_arch = "arm", target_os = "none", target_feature = "thumb-mode"))]
#[repr(C, align(8))]
pub struct ExceptionFrame {
    r0: u32,
    r1: u32,
    r2: u32,
    r3: u32,
    r12: u32,
    lr: u32,
    pc: u32,
    xpsr: u32,
    #[cfg(has_fpu)]
    fpu: [u32; 18],
}
