//! The test-only derive `TarvoRoundTrip`: sends the item through the
//! engine's decoder and encoder and back, and emits a constant
//! `__roundtrip_<Name>: [&str; 4]` holding token dumps (one token a line)
//! for a test to compare:
//!
//! 0. the input, with spans;
//! 1. the tokens as they came back, with spans;
//! 2. the input without spans;
//! 3. the tokens as they came back after the engine set every span to the
//!    call site (so that they travelled as source text), without spans.

use proc_macro::{Delimiter, Spacing, TokenStream, TokenTree};
use std::fmt::Write;

use crate::bridge;

fn dump(stream: TokenStream, spans: bool, depth: usize, out: &mut String) {
    for tree in stream {
        let _ = write!(out, "{:width$}", "", width = depth * 2);
        let span = tree.span();
        match &tree {
            TokenTree::Ident(i) => {
                let _ = write!(out, "ident {}", i);
            }
            TokenTree::Punct(p) => {
                let spacing = if p.spacing() == Spacing::Joint { "joint" } else { "alone" };
                let _ = write!(out, "punct {} {}", p.as_char(), spacing);
            }
            TokenTree::Literal(l) => {
                let _ = write!(out, "literal {}", l);
            }
            TokenTree::Group(g) => {
                let d = match g.delimiter() {
                    Delimiter::Parenthesis => "()",
                    Delimiter::Brace => "{}",
                    Delimiter::Bracket => "[]",
                    Delimiter::None => "none",
                };
                let _ = write!(out, "group {}", d);
            }
        }
        if spans {
            let _ = write!(out, " @ {:?}", span);
        }
        out.push('\n');
        if let TokenTree::Group(g) = tree {
            dump(g.stream(), spans, depth + 1, out);
        }
    }
}

fn dumped(stream: &TokenStream, spans: bool) -> String {
    let mut out = String::new();
    dump(stream.clone(), spans, 0, &mut out);
    out
}

fn item_name(input: &TokenStream) -> String {
    let mut after_keyword = false;
    for tree in input.clone() {
        if let TokenTree::Ident(i) = tree {
            let text = i.to_string();
            if after_keyword {
                return text;
            }
            after_keyword = matches!(text.as_str(), "struct" | "enum" | "union");
        }
    }
    panic!("TarvoRoundTrip: no item name")
}

pub fn expand(input: TokenStream) -> TokenStream {
    let name = item_name(&input);
    let echoed: Vec<TokenTree> = bridge::expand(bridge::Kind::Echo, input.clone()).into_iter().collect();
    let [TokenTree::Group(spanned), TokenTree::Group(plain)] = &echoed[..] else {
        panic!("TarvoRoundTrip: the echo is not two groups");
    };
    let dumps = [
        dumped(&input, true),
        dumped(&spanned.stream(), true),
        dumped(&input, false),
        dumped(&plain.stream(), false),
    ];
    let mut code = format!("#[allow(non_upper_case_globals)] pub const __roundtrip_{}: [&str; 4] = [", name);
    for d in &dumps {
        let _ = write!(code, "{:?},", d);
    }
    code.push_str("];");
    code.parse().unwrap()
}
