pub struct Node {
    children: Vec<Self>,
    parent: Option<Box<Self>>,
}
