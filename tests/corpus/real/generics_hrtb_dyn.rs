pub struct Handlers<'h> {
    pub by_ref: Vec<Box<dyn for<'a> Fn(&'a Request) -> Response + 'h>>,
    pub by_mut: Box<dyn for<'a, 'b> FnMut(&'a mut State, &'b [u8]) -> &'a str + Send + 'h>,
    pub plain: &'h (dyn Fn(&str) -> Result<(), Box<dyn std::error::Error + Send + Sync>> + Sync),
    pub lifetime_first: Box<dyn 'h + Send + Fn()>,
}
