pub struct Vec<T, const N: usize> {
    // NOTE order is important for optimizations. the `len` first layout lets the compiler optimize
    // `new` to: reserve stack space and zero the first word. With the fields in the reverse order
    // the compiler optimizes `new` to `memclr`-ing the *entire* stack space, including the `buffer`
    // field which should be left uninitialized. Optimizing `new` is critical because the
    // `heapless::Vec` is usually stored in a `static` or similar.
    len: usize,
    buffer: [core::mem::MaybeUninit<T>; N],
}
