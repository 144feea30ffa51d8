pub struct Where2<T> where T: for<'a> Fn(&'a ()) -> &'a (), T: Clone + ?Sized + 'static, { t: T }
