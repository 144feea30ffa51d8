pub struct EmptyTuple();
