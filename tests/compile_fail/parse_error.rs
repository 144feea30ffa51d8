// An item the derive cannot parse gives the parser's error alone: the
// attribute errors of the item are never looked for.
#![feature(default_field_values)]
use tarvo_derive::Serialize;

#[derive(Serialize)]
#[tarvo(untagged, rename = 1)]
pub struct WithDefaults {
    pub a: u8 = 1,
    #[tarvo(wat)]
    pub b: u8,
}
