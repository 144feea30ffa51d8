// The preconditions of each derive, and unions.
use tarvo_derive::{Deserialize, Serialize};

#[derive(Deserialize)]
struct Unsized<'de>(&'de str, [u8]);

#[derive(Serialize)]
#[tarvo(variant_identifier)]
enum VariantIds {
    A,
}

#[derive(Serialize)]
#[tarvo(field_identifier, rename = 1)]
enum FieldIds {
    A,
}

// One error, spanning the whole item.
#[derive(Serialize)]
union Plain {
    a: u8,
    b: u16,
}

// The attribute error first, then the union.
#[derive(Deserialize)]
#[tarvo(rename = 5)]
union Renamed {
    a: u8,
}
