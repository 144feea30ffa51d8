pub struct Parser<'src, 'arena: 'src> {
    source: &'src str,
    arena: &'arena Arena,
    pos: usize,
}
