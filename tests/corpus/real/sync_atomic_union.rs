#[repr(C)]
pub union AtomicCell<T: Copy> {
    value: core::mem::ManuallyDrop<T>,
    bits: core::sync::atomic::AtomicUsize,
    _align: [usize; 0],
}
