#[cfg(any(unix, target_os = "wasi"))]
#[cfg_attr(all(feature = "nightly", not(miri)), feature(core_intrinsics))]
pub enum Platform {
    #[cfg(target_os = "linux")]
    Linux {
        #[cfg(target_env = "musl")]
        musl: bool,
        kernel: (u8, u8, u16),
    },
    #[cfg(target_os = "macos")]
    MacOs(#[cfg(target_arch = "aarch64")] AppleSilicon, u32),
    #[cfg(not(any(target_os = "linux", target_os = "macos")))]
    Other,
}
