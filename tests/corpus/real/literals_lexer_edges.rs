///! outer doc starting with a bang
/// `/*` and `*/` and `//` in a doc
#[a('é: loop, 'ab, '1', '"', '/', "/* not a comment */", "// nor this", r"/*", b"*/")]
#[b(1_000_000_i128, 0xFFFF_FFFF_u32, 0b1111_0000u8, 1E5, 1e+5, 2.0E-5_f32, 0., 12.34_56, 0o7_7)]
#[c(* /, */ ,  a*/b, a/ /b)]
#[d(r##"##"##, r#"""#, b'"', '\u{10ffff}', "\u{0}\u{000000}", "\
")]
pub struct Lex2<'é, 'ñ_2> (&'é u8, &'ñ_2 u8);
