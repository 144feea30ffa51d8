#[attr("str"suffix, 'c'suffix, b"b"suf, 1xyz, 1.0e5abc, 0x1Fi64, 1i32)]
pub struct Suffixes;
