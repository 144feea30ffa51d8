// A leading comment.
pub struct /* inline */ Commented<T /* param */> {
    // line comment
    a: T, /* trailing */
    /* nested /* deeper */ comment */
    b: u8,
}
