#[repr(C)]
union SmallVecData<A: Array> {
    inline: core::mem::ManuallyDrop<core::mem::MaybeUninit<A>>,
    heap: (core::ptr::NonNull<A::Item>, usize),
}
