#[repr(C)]
#[allow(non_camel_case_types)]
pub union sockaddr_storage_u {
    pub v4: sockaddr_in,
    pub v6: sockaddr_in6,
    pub raw: [u8; 128usize],
    _align: [u64; 16],
}
