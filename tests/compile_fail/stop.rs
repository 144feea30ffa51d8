// A stop of the expansion fails the derive with the stop's message.
// pending: the Deserialize generator, whose bounds meet the const parameter
#![allow(dead_code)]
use tarvo_derive::Deserialize;

#[derive(Deserialize)]
#[tarvo(default)]
struct ConstParam<const N: usize> {
    a: [u8; N],
}
