struct Sink {
    f: fn(&mut dyn FnMut(u8)),
    g: Box<dyn Fn(&dyn Any) -> Option<&dyn Any>>,
}
