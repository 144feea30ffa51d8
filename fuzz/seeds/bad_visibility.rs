pub(in) struct S(pub(crate u8);
