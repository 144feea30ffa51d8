struct Boxed<T: (Clone) + ?Sized> {
    value: Box<T>,
}
