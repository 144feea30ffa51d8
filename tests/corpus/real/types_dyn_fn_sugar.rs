pub struct Callbacks<'a, T> {
    on_item: Box<dyn FnMut(&T, usize) -> bool + 'a>,
    on_done: Option<Box<dyn FnOnce() + Send + 'static>>,
    transform: std::sync::Arc<dyn Fn(T) -> Result<T, String> + Send + Sync>,
    nested: Box<dyn Fn(Box<dyn Fn(u8) -> u8>) -> Box<dyn Fn(u8) -> u8>>,
    with_lt: &'a dyn for<'b> Fn(&'b str) -> &'b str,
    parens: Box<dyn (Fn(u8)) + Send>,
}
