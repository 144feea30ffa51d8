pub struct Plugins {
    list: Vec<Box<dyn Plugin + Send + Sync + 'static>>,
    old_style: Box<dyn ::std::error::Error>,
    lifetimed: &'static dyn for<'a> Fn(&'a str),
}
