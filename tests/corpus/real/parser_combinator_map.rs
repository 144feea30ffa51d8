pub struct Map<F, G, O1>
where
    F: for<'i> Parser<&'i [u8], Output = O1>,
    G: FnMut(O1) -> O1,
{
    f: F,
    g: G,
    phantom: core::marker::PhantomData<O1>,
}
