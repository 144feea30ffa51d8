struct S<'a> { c: [u8; 'x' as usize], d: r##"raw"# }
