#[derive(Debug, Clone)]
pub struct Rule<'input, 'arena: 'input> {
    pub name: &'input str,
    pub alternatives: &'arena [Alternative<'input>],
    pub precedence: Option<core::num::NonZeroU8>,
    pub action: Option<fn(&mut Context<'input>, &[Node<'arena>]) -> Node<'arena>>,
}
