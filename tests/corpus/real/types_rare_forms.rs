pub struct Misc<'a, T: ?Sized, const N: usize = { 3 }> where T: ?Sized {
    a: for<> fn(),
    b: for<'x,> fn(&'x u8),
    c: Foo() -> u8,
    d: <T as Trait<'a>>::Assoc<'a, u8>,
    e: Self::Assoc<u8>,
    f: Box<dyn Trait + ?Sized>,
    g: Vec<_>,
    h: [u8; _],
    i: &'a T,
    j: Box<dyn Fn() -> Box<dyn Fn() -> u8 + Send> + Sync>,
    k: Foo<N, { N }, 'a>,
    l: std::marker::PhantomData<fn(&'a ()) -> &'a ()>,
}
