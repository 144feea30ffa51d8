#[my_macro(a => b, $x:expr, @at, ~tilde, ?q, #hash, a::b::<c>, 1..=2, x != y, a && b || c, ...)]
#[my_macro(<<= >>= ..= ... :: -> => == != <= >= && || += -= *= /= %= ^= &= |= << >>)]
#[my_macro = 42]
#[my_macro = -1]
#[my_macro = "value"]
#[my_macro::nested::path]
#[my_macro { braces }]
#[my_macro[brackets]]
#[rustfmt::skip]
#[allow(clippy::all, reason = "generated")]
#[unsafe(no_mangle)]
pub struct TokenSoup {
    #[my_macro(|x| x + 1)]
    a: u8,
}
