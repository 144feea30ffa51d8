pub enum GenericsEnum<'a, T: 'a + Clone, const N: usize = 4> where T: Default {
    A(&'a T),
    B([T; N]),
}
