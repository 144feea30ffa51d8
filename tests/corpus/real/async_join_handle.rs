#[must_use = "dropping a join handle detaches the task"]
pub struct JoinHandle<T> {
    raw: RawTask,
    _p: PhantomData<T>,
}
