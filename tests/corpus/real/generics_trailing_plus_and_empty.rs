pub struct Odd<T: Clone +, U:, 'a:, V = ()>
where
    T: Copy +,
    U: ,
    V: 'a +,
{
    t: T,
    u: U,
    v: &'a V,
}
