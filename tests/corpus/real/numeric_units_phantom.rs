#[derive(Copy, Clone, PartialEq, PartialOrd)]
pub struct Quantity<D: ?Sized, U: ?Sized, V> {
    pub dimension: PhantomData<D>,
    pub units: PhantomData<U>,
    pub value: V,
}
