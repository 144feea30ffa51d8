pub enum Tree<K, V>
where
    K: Ord,
{
    Leaf,
    Node(Box<Tree<K, V>>, K, V, Box<Tree<K, V>>),
}
