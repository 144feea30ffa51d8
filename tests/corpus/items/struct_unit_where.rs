pub struct Unit<T>
where
    T: Default;
