pub struct Task<F: Future<Output = ()> + Send + 'static> {
    future: Pin<Box<F>>,
    waker: Option<Waker>,
    id: TaskId,
}
