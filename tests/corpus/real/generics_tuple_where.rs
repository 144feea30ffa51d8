pub struct Wrapper<T, U>(pub T, U)
where
    T: Clone,
    U: for<'de> Deserialize<'de>;
