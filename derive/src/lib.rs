//! `#[derive(Serialize)]` and `#[derive(Deserialize)]` for the tarvo
//! serialization framework, with `#[tarvo(...)]` helper attributes.
//!
//! The expansion itself happens in the C++ engine that `build.rs` builds and
//! links into this crate; this file only registers the derives and hands
//! each call to the bridge.

extern crate proc_macro;

mod bridge;
#[cfg(feature = "roundtrip")]
mod roundtrip;

use proc_macro::TokenStream;

#[proc_macro_derive(Serialize, attributes(tarvo))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    bridge::expand(bridge::Kind::Serialize, input)
}

#[proc_macro_derive(Deserialize, attributes(tarvo))]
pub fn derive_deserialize(input: TokenStream) -> TokenStream {
    bridge::expand(bridge::Kind::Deserialize, input)
}

/// Test-only: carries the item through the engine's token buffer and back.
#[cfg(feature = "roundtrip")]
#[doc(hidden)]
#[proc_macro_derive(TarvoRoundTrip, attributes(rt, tarvo))]
pub fn derive_roundtrip(input: TokenStream) -> TokenStream {
    roundtrip::expand(input)
}

/// Test-only: fails like a stop of the expansion, with the item's text as
/// the message.
#[cfg(feature = "roundtrip")]
#[doc(hidden)]
#[proc_macro_derive(TarvoStopEcho)]
pub fn derive_stop_echo(input: TokenStream) -> TokenStream {
    bridge::expand(bridge::Kind::StopEcho, input)
}
