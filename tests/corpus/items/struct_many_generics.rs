pub struct Engine<'a, 'b, A, B, C, const X: usize, const Y: bool>
where
    A: Into<B> + 'a,
    B: AsRef<[C]>,
    C: Copy + Default,
    'b: 'a,
{
    a: &'a A,
    b: &'b B,
    c: [C; X],
}
