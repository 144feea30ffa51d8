pub struct Borrowed<'a, 'b: 'a, T: 'b + Debug> {
    first: &'a T,
    second: &'b T,
}
