pub struct Handler {
    on_event: Box<dyn Fn(u8) -> u8>,
    on_close: Option<Box<dyn FnOnce() + Send + 'static>>,
    transform: fn(&str) -> String,
}
