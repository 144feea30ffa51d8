// Variant and field attributes, borrowed lifetimes.
use tarvo_derive::Deserialize;

#[derive(Deserialize)]
enum Variants {
    #[tarvo(borrow)]
    A(u8, u8),
    #[tarvo(rename = "x", rename = "y", wat, alias = "z")]
    B,
    C {
        #[tarvo(borrow)]
        x: u32,
        #[tarvo(skip_serializing, skip)]
        y: u8,
        #[tarvo(a::b, default)]
        z: u8,
        #[tarvo(with = "m", serialize_with = "f", alias = 1)]
        w: u8,
    },
    #[tarvo(rename_all(serialize = "bogus", deserialize = "bogus"))]
    D,
}

#[derive(Deserialize)]
struct Lifetimes<'a, 'b> {
    #[tarvo(borrow = "'b")]
    x: &'a str,
    #[tarvo(borrow = "'a + 'a")]
    y: &'a str,
    #[tarvo(borrow = "")]
    z: &'b str,
    #[tarvo(borrow = "a")]
    w: &'b str,
}

#[derive(Deserialize)]
enum NewtypeBorrow<'a> {
    #[tarvo(borrow)]
    A(#[tarvo(borrow)] std::borrow::Cow<'a, str>),
}
