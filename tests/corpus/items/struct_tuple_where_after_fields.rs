pub struct Pair<A, B>(pub A, pub B)
where
    A: Clone,
    B: Clone + Send;
