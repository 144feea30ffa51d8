pub struct State<S: Clone + Send + Sync + 'static>(pub S);
