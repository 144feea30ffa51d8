pub struct Stack<T, const CAP: usize = { DEFAULT_CAP }> {
    items: [MaybeUninit<T>; CAP],
    len: usize,
}
