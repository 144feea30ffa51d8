pub struct Error {
    inner: Box<dyn std::error::Error + Send + Sync + 'static>,
    context: Vec<(&'static str, Box<dyn core::fmt::Display + Send + Sync>)>,
    hook: Option<fn(&(dyn std::error::Error + 'static)) -> Box<dyn EyreHandler>>,
}
