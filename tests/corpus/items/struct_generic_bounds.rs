pub struct Cache<K: Eq + Hash, V: Clone, S = RandomState> {
    map: HashMap<K, V, S>,
    capacity: usize,
}
