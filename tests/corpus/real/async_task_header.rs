/// The header shared by every task allocation.
///
/// Laid out so that the state word comes first and can be read
/// without knowing the future's type.
#[repr(C)]
pub(crate) struct Header<S: 'static> {
    pub(crate) state: AtomicUsize,
    pub(crate) awaiter: UnsafeCell<Option<Waker>>,
    pub(crate) vtable: &'static TaskVTable,
    pub(crate) metadata: core::marker::PhantomData<fn() -> S>,
    #[cfg(feature = "portable-atomic")]
    pub(crate) refs: portable_atomic::AtomicU64,
}
