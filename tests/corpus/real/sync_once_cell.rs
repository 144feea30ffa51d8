pub struct OnceCell<T> {
    once: Once,
    // Whether or not the value is initialized is tracked by `once.is_completed()`.
    value: core::cell::UnsafeCell<core::mem::MaybeUninit<T>>,
    /// `PhantomData` to make sure dropck understands we're dropping T in our Drop impl.
    ///
    /// ```compile_fail,E0597
    /// use std::sync::OnceLock;
    ///
    /// struct A<'a>(&'a str);
    ///
    /// impl<'a> Drop for A<'a> {
    ///     fn drop(&mut self) {}
    /// }
    /// ```
    _marker: PhantomData<T>,
}
