pub struct Node<'arena, T: 'arena> {
    pub value: T,
    pub parent: core::cell::Cell<Option<&'arena Node<'arena, T>>>,
    pub children: core::cell::RefCell<Vec<&'arena Node<'arena, T>>>,
}
