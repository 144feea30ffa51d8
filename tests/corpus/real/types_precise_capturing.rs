pub struct Precise<'a, T> {
    a: Box<dyn Fn() -> (impl Sized + use<'a, T>)>,
}
