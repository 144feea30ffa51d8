// A stop of the expansion fails the derive with the stop's message.
use tarvo_derive::Deserialize;

#[derive(Deserialize)]
#[tarvo(default)]
struct Sized<const N: usize> {
    a: [u8; N],
}
