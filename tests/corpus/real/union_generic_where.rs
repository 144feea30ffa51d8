#[repr(C)]
pub union Transmute<A: Copy, B: Copy>
where
    A: Sized,
{
    a: A,
    b: B,
}
