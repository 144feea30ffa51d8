pub(crate) struct Span(pub(crate) usize, pub(crate) usize);
