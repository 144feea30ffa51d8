/// A value that is either a float or its bit pattern.
#[repr(C)]
#[derive(Clone, Copy)]
pub union FloatBits {
    /// The float view.
    pub f: f32,
    /// The integer view.
    #[doc(alias = "bits")]
    pub u: u32,
    #[cfg(target_endian = "little")]
    pub bytes_le: [u8; 4],
}
