pub enum Complex<'a, T: 'a + ?Sized> {
    Ref(&'a T),
    Ptr(*const T),
    Assoc(<T as ToOwned>::Owned),
    Array([Option<&'a T>; 4]),
    Tuple((u8, &'a mut T)),
    Never(fn() -> !),
    Mac(vec_type!(T)),
}
