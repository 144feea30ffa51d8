pub struct V(extern "C" fn(fmt: *const u8, ...) -> !, unsafe extern "C-unwind" fn(u8, ...),);
