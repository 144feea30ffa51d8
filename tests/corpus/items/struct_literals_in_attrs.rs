#[meta(s = "esc \"q\" \n \u{1F600}", raw = r#"raw "x""#, b = b"bytes\xff", br = br"raw", c = 'c', by = b'\n', cs = c"cstr")]
struct Literals;
