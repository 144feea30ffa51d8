pub struct Retry<F, Fut>
where
    F: FnMut() -> Fut,
    Fut: Future,
    Fut::Output: Into<Outcome>,
{
    make: F,
    attempts: u32,
}
