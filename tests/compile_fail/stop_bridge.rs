// A stop of the expansion reaches the compiler as a failed derive carrying
// the stop's message unchanged. The test-only derive `TarvoStopEcho` stops
// with the item's text as the message, whatever the generators do.
use tarvo_derive::TarvoStopEcho;

#[derive(TarvoStopEcho)]
#[doc = "quoted \"text\" and \\ \u{e9}"]
struct Message<'a>(&'a str);
