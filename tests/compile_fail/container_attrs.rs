// Container attributes: every problem of an item is reported, in the order
// it was found, each at the token it concerns.
use tarvo_derive::{Deserialize, Serialize};

// Three problems give exactly three errors.
#[derive(Serialize)]
#[tarvo(untagged, tag = 1, rename_all = "bogus")]
struct Three {
    a: u8,
}

// The same name twice: one message per side, both at the second `rename`.
#[derive(Serialize)]
#[tarvo(rename = "a", rename = "b")]
struct Twice {
    a: u8,
}

// A key that cannot be read ends its own list only.
#[derive(Deserialize)]
#[tarvo(foo::bar, untagged)]
#[tarvo(rename(skip = "a"), untagged)]
#[tarvo(rename, untagged)]
#[tarvo]
#[tarvo = "x"]
#[tarvo(rename = "a"x, from = "Vec<", remote = "1 + 1")]
struct Readers {
    a: u8,
}

// Errors of the key handler come before those decided after the list.
#[derive(Serialize)]
#[tarvo(content = "c", default, rename_all_fields = "bogus")]
enum Content {
    A,
}

#[derive(Serialize)]
#[tarvo(tag = "t", untagged)]
enum Both {
    A,
}

// Reported once, at the first tuple variant.
#[derive(Serialize)]
#[tarvo(tag = "t")]
enum TaggedTuples {
    A(u8),
    B(u8, u8),
    C(u8, u8),
}

#[derive(Deserialize)]
#[tarvo(field_identifier, variant_identifier)]
enum Identifiers {
    A,
}

#[derive(Deserialize)]
#[tarvo(field_identifier, tag = "t", untagged, default)]
struct NotAnEnum {
    a: u8,
}

#[derive(Deserialize)]
#[tarvo(rename_all(serialize = "bogus", deserialize = "kebab"))]
#[tarvo(remote = "Remote<T>")]
struct Local<T> {
    a: T,
}

#[derive(Deserialize)]
#[tarvo(default)]
struct Unit;
