pub struct Outcome<T, E = Box<dyn std::error::Error + Send + Sync>> {
    ok: Option<T>,
    err: Result<(), E>,
}
