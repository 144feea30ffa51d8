pub struct Wrapper<T: ?Sized> {
    inner: Box<T>,
}
