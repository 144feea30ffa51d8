pub struct Typed<T, U: ?Sized> {
    id: u64,
    _marker: PhantomData<fn() -> T>,
    _unsized: core::marker::PhantomData<U>,
}
