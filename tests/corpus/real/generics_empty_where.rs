pub struct EmptyWhere<T> where { t: T }
