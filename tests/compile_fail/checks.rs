// Combinations rejected once the model is built.
use tarvo_derive::{Deserialize, Serialize};

#[derive(Deserialize)]
struct TupleDefault(u8, #[tarvo(default)] u8, u8, #[tarvo(skip_deserializing)] u8, u16);

#[derive(Serialize)]
struct Getter {
    #[tarvo(getter = "f")]
    a: u8,
}

#[derive(Serialize)]
struct Flat(#[tarvo(flatten)] u8, #[tarvo(flatten)] u8);

#[derive(Deserialize)]
enum Others {
    #[tarvo(other)]
    A,
    B,
    #[tarvo(other)]
    C(u8),
}

#[derive(Serialize)]
enum UntaggedFirst {
    #[tarvo(untagged)]
    A,
    B,
    #[tarvo(untagged)]
    C,
}

#[derive(Serialize)]
#[tarvo(tag = "type")]
enum Internal {
    A { r#type: u8, kind: u8 },
}

#[derive(Serialize)]
#[tarvo(tag = "t", content = "t")]
enum Adjacent {
    A(u8),
}

#[derive(Deserialize)]
#[tarvo(transparent, from = "u8", try_from = "u16")]
struct Transparent {
    a: u8,
    b: u8,
}

#[derive(Serialize)]
enum With {
    #[tarvo(serialize_with = "f", skip_serializing)]
    V(#[tarvo(skip_serializing, skip_serializing_if = "g")] u8),
}

#[derive(Deserialize)]
#[tarvo(field_identifier)]
enum FieldIds {
    A,
    Other(String),
    B,
}
