#[cfg_attr(docsrs, doc(cfg(feature = "full")))]
#[cfg_attr(all(test, not(miri)), derive(PartialEq))]
#[must_use = "streams do nothing unless polled"]
#[rustfmt::skip]
pub struct Stream<S> {
    inner: S,
}
