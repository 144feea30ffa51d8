pub enum Platform {
    #[cfg(unix)]
    Unix { pid: i32 },
    #[cfg(windows)]
    Windows { handle: *mut c_void },
    #[cfg(not(any(unix, windows)))]
    Other,
}
