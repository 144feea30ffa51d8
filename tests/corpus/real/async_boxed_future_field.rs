pub struct Service<Req> {
    inner: Box<
        dyn FnMut(Req) -> Pin<Box<dyn Future<Output = Result<Response, Box<dyn std::error::Error + Send + Sync>>> + Send + 'static>>
            + Send,
    >,
}
