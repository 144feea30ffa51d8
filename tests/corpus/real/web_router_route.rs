#[derive(Clone)]
pub struct Route<B = Body, E = Infallible>(Arc<Mutex<BoxCloneService<Request<B>, Response, E>>>);
