pub struct Grid<T = u8, S: Storage<T> = VecStorage<T>>
where
    T: Copy + Default,
{
    width: usize,
    height: usize,
    storage: S,
    _t: PhantomData<T>,
}
