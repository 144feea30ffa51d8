pub struct Slashes {
    a: u8, //no space
    b: u8, //
    c: u8, ////////////////
    d: u8, /* **/
    e: u8, /*/ still comment */
    f: u8, /* // line inside block */
}
