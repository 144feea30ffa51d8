#[derive(Clone, Copy, PartialEq, Eq, Hash)]
pub struct Handle<T> {
    index: u32,
    generation: NonZeroU32,
    _ty: PhantomData<fn() -> T>,
}
