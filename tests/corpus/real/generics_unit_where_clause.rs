pub struct Marker<T>
where
    T: ?Sized + Send;
