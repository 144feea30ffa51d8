#[derive(Clone)]
pub struct IndexMap<K, V, S = std::hash::RandomState> {
    pub(crate) core: IndexMapCore<K, V>,
    hash_builder: S,
}
