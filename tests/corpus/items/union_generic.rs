pub union MaybeUninit<T: Copy> {
    uninit: (),
    value: ManuallyDrop<T>,
}
