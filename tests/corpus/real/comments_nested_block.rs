/* A file-level block comment /* containing a nested one /* and deeper */ */ still comment */
pub struct /* between keyword and name */ Commented /* before generics */ <
    // line comment in generics
    T, /* after comma */
> /* before body */ {
    /* before field */ a /* after name */ : /* before type */ T /* after type */, // trailing
    /*
     * multi-line block with stars
     */
    b: u8,
    c: Vec</* inside angle */ u8>,
    d: [u8; /* in array */ 4],
}
