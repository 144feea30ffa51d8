//! Items carried through the bridge and back by the test-only derive
//! `TarvoRoundTrip`; each test compares the token dumps before and after.
#![allow(dead_code)]

use tarvo_derive::TarvoRoundTrip;

/// Raw identifiers, lifetimes, joint operators, paths with `::`.
#[derive(TarvoRoundTrip)]
pub struct Spelling<'a, 'b: 'a, T: ?Sized + 'a>
where
    T: ::core::fmt::Debug + for<'c> Fn(&'c str) -> &'c str,
{
    r#type: &'a T,
    r#match: &'b mut Option<Box<dyn Fn() -> ()>>,
    pub(crate) shifted: [u8; 1 << 3],
    range: ::core::ops::RangeInclusive<u8>,
    statik: &'static str,
    under: fn(&'_ str) -> &'_ str,
    été: ::core::marker::PhantomData<Self>,
}

/// Every literal kind, in a helper attribute and a discriminant.
#[derive(TarvoRoundTrip)]
#[rt("str\n\"", r#"raw "str""#, b"bytes\x00", br"raw bytes", c"cstr", cr"raw cstr")]
#[rt('c', '\'', b'b', b'\\', 1u8, 0x1F_u32, 1_000, 2.5e3f32, 1e-3, 0.5)]
#[rt(a = -1, b = !0, c = &&x, d = ..=, e = ::std, f = <<=, g = ->, h = =>)]
#[repr(u8)]
pub enum Literals {
    /// A doc comment turns into an attribute with a literal.
    A = 1,
    B = 0b10,
    C { x: [i8; 3] },
}

macro_rules! through_macro {
    ($name:ident, $t:ty, $n:expr, $p:path) => {
        #[derive(TarvoRoundTrip)]
        pub struct $name<'a> {
            first: $t,
            second: &'a [$t; $n],
            third: $p,
        }
    };
}

// `$t:ty`, `$n:expr` and `$p:path` reach the derive as invisible groups.
through_macro!(Invisible, Vec<(u8, &'static str)>, 2 + 1, ::std::string::String);

pub struct Inner;

macro_rules! with_dollar_crate {
    () => {
        #[derive(TarvoRoundTrip)]
        pub struct DollarCrate {
            inner: $crate::Inner,
        }
    };
}

// `$crate` reaches the derive as an identifier of its own.
with_dollar_crate!();

fn check(name: &str, dumps: [&str; 4]) {
    assert_eq!(dumps[0], dumps[1], "{}: spanned tokens changed on the way back", name);
    assert_eq!(dumps[2], dumps[3], "{}: call-site tokens changed on the way back", name);
}

#[test]
fn raw_identifiers_lifetimes_and_operators_survive() {
    check("Spelling", __roundtrip_Spelling);
    assert!(__roundtrip_Spelling[0].contains("ident r#type"));
    assert!(__roundtrip_Spelling[0].contains("punct ' joint"));
    assert!(__roundtrip_Spelling[0].contains("ident été"));
}

#[test]
fn every_literal_kind_survives() {
    check("Literals", __roundtrip_Literals);
    for lit in ["r#\"raw \"str\"\"#", "cr\"raw cstr\"", "2.5e3f32", "b'\\\\'"] {
        assert!(__roundtrip_Literals[0].contains(lit), "{} missing", lit);
    }
}

#[test]
fn invisible_groups_survive() {
    check("Invisible", __roundtrip_Invisible);
    assert_eq!(__roundtrip_Invisible[0].matches("group none").count(), 4);
}

#[test]
fn dollar_crate_survives() {
    check("DollarCrate", __roundtrip_DollarCrate);
    assert!(__roundtrip_DollarCrate[0].contains("ident $crate"));
}

#[test]
fn spans_are_those_of_the_input_tokens() {
    // Distinct input tokens have distinct spans; a dump that gave every
    // token the call site would fail this before comparing anything.
    let spans: Vec<&str> =
        __roundtrip_Spelling[1].lines().filter_map(|l| l.split(" @ ").nth(1)).collect();
    let mut unique = spans.clone();
    unique.sort();
    unique.dedup();
    assert!(unique.len() > spans.len() / 2, "{:?}", spans);
}
