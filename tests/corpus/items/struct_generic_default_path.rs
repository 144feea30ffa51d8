pub struct Alloc<T, A: Allocator = Global> {
    ptr: NonNull<T>,
    alloc: A,
}
