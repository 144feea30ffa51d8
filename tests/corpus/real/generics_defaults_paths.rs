pub struct HashMap<K, V, S = std::collections::hash_map::RandomState, A: Allocator + Clone = Global> {
    base: base::HashMap<K, V, S, A>,
}
