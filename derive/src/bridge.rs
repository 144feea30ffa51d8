//! Carries token streams to the C++ engine and back.
//!
//! The engine sees tokens as the byte records described in
//! `engine/c_abi.h`. Every input token's span is kept here, numbered from 1
//! in the order the records are written; the engine hands the numbers back
//! on its output tokens (0 for the call site).
//!
//! Each call through the compiler's token interface is a round trip to the
//! compiler, so the output is rebuilt with as few of them as the spans
//! allow: runs of call-site tokens arrive as source text and become one
//! `TokenStream::from_str` each; literals that the engine copied from the
//! input are cloned from the input instead of being parsed again.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::str::FromStr;

const IDENT: u8 = 0x01;
const PUNCT_ALONE: u8 = 0x02;
const PUNCT_JOINT: u8 = 0x03;
const LITERAL: u8 = 0x04;
const GROUP_OPEN: u8 = 0x05;
const GROUP_CLOSE: u8 = 0x06;
const TEXT: u8 = 0x07;

const STATUS_TOKENS: i32 = 0;
const STATUS_STOP: i32 = 1;

/// Which engine entry to run.
#[derive(Clone, Copy)]
pub enum Kind {
    Serialize = 0,
    Deserialize = 1,
    #[cfg_attr(not(feature = "roundtrip"), allow(dead_code))]
    Echo = 2,
    #[cfg_attr(not(feature = "roundtrip"), allow(dead_code))]
    StopEcho = 3,
}

extern "C" {
    fn tarvo_expand(
        kind: u32,
        input: *const u8,
        input_len: usize,
        output: *mut *mut u8,
        output_len: *mut usize,
    ) -> i32;
    fn tarvo_free(buffer: *mut u8);
}

/// Runs one derive of the engine. A stop of the expansion fails the derive
/// with the stop's message, as a panic.
pub fn expand(kind: Kind, input: TokenStream) -> TokenStream {
    #[cfg(feature = "bridge-timing")]
    let started = std::time::Instant::now();
    let mut enc = Encoder::default();
    enc.stream(input);
    #[cfg(feature = "bridge-timing")]
    let encoded = std::time::Instant::now();
    let (status, out) = call_engine(kind, &enc.buf);
    if status == STATUS_TOKENS {
        #[cfg(feature = "bridge-timing")]
        let expanded = std::time::Instant::now();
        let result = Decoder::new(&enc.spans, &enc.literals).decode(&out);
        #[cfg(feature = "bridge-timing")]
        eprintln!(
            "tarvo-bridge-timing encode_ns={} engine_ns={} decode_ns={} input_tokens={} output_bytes={}",
            (encoded - started).as_nanos(),
            (expanded - encoded).as_nanos(),
            expanded.elapsed().as_nanos(),
            enc.spans.len(),
            out.len()
        );
        return result;
    }
    let message = String::from_utf8_lossy(&out);
    if status == STATUS_STOP {
        panic!("{}", message);
    }
    panic!("tarvo_derive bridge fault: {}", message);
}

fn call_engine(kind: Kind, input: &[u8]) -> (i32, Vec<u8>) {
    let mut ptr: *mut u8 = std::ptr::null_mut();
    let mut len: usize = 0;
    // SAFETY: the engine reads `input` only during the call, always sets
    // both out-parameters, and hands over a malloc'd buffer of `len`
    // bytes (or null) that we copy and give back to it.
    unsafe {
        let status = tarvo_expand(kind as u32, input.as_ptr(), input.len(), &mut ptr, &mut len);
        let out = if ptr.is_null() {
            Vec::new()
        } else {
            std::slice::from_raw_parts(ptr, len).to_vec()
        };
        tarvo_free(ptr);
        (status, out)
    }
}

fn put_number(buf: &mut Vec<u8>, mut n: u32) {
    while n >= 0x80 {
        buf.push((n as u8 & 0x7f) | 0x80);
        n >>= 7;
    }
    buf.push(n as u8);
}

fn put_text(buf: &mut Vec<u8>, text: &str) {
    put_number(buf, text.len() as u32);
    buf.extend_from_slice(text.as_bytes());
}

/// Writes the records of an input stream and keeps what the way back needs.
#[derive(Default)]
struct Encoder {
    buf: Vec<u8>,
    /// The span of handle `h` is `spans[h - 1]`.
    spans: Vec<Span>,
    /// The input's literals by handle, ascending.
    literals: Vec<(u32, Literal)>,
    scratch: String,
}

impl Encoder {
    fn handle(&mut self, span: Span) -> u32 {
        self.spans.push(span);
        self.spans.len() as u32
    }

    fn stream(&mut self, stream: TokenStream) {
        use std::fmt::Write;
        for tree in stream {
            match tree {
                TokenTree::Ident(ident) => {
                    let h = self.handle(ident.span());
                    self.scratch.clear();
                    write!(self.scratch, "{}", ident).unwrap();
                    self.buf.push(IDENT);
                    put_number(&mut self.buf, h);
                    put_text(&mut self.buf, &self.scratch);
                }
                TokenTree::Punct(punct) => {
                    let h = self.handle(punct.span());
                    self.buf.push(match punct.spacing() {
                        Spacing::Joint => PUNCT_JOINT,
                        _ => PUNCT_ALONE,
                    });
                    put_number(&mut self.buf, h);
                    self.buf.push(punct.as_char() as u8);
                }
                TokenTree::Literal(lit) => {
                    let h = self.handle(lit.span());
                    self.scratch.clear();
                    write!(self.scratch, "{}", lit).unwrap();
                    self.buf.push(LITERAL);
                    put_number(&mut self.buf, h);
                    put_text(&mut self.buf, &self.scratch);
                    self.literals.push((h, lit));
                }
                TokenTree::Group(group) => {
                    let h = self.handle(group.span());
                    self.buf.push(GROUP_OPEN);
                    self.buf.push(match group.delimiter() {
                        Delimiter::Parenthesis => 0,
                        Delimiter::Brace => 1,
                        Delimiter::Bracket => 2,
                        Delimiter::None => 3,
                    });
                    put_number(&mut self.buf, h);
                    self.stream(group.stream());
                    self.buf.push(GROUP_CLOSE);
                }
            }
        }
    }
}

/// One sequence being rebuilt: finished pieces plus the trees since the
/// last piece.
struct Level {
    delimiter: Delimiter,
    handle: u32,
    pieces: Vec<TokenStream>,
    trees: Vec<TokenTree>,
}

impl Level {
    fn new(delimiter: Delimiter, handle: u32) -> Level {
        Level { delimiter, handle, pieces: Vec::new(), trees: Vec::new() }
    }

    fn flush_trees(&mut self) {
        if !self.trees.is_empty() {
            let trees = std::mem::take(&mut self.trees);
            self.pieces.push(trees.into_iter().collect());
        }
    }

    fn finish(mut self) -> TokenStream {
        if self.pieces.is_empty() {
            return self.trees.into_iter().collect();
        }
        self.flush_trees();
        if self.pieces.len() == 1 {
            return self.pieces.pop().unwrap();
        }
        self.pieces.into_iter().collect()
    }
}

struct Decoder<'a> {
    spans: &'a [Span],
    literals: &'a [(u32, Literal)],
    call_site: Span,
}

fn fault(what: &str) -> ! {
    panic!("tarvo_derive bridge fault: {}", what)
}

struct Reader<'b> {
    buf: &'b [u8],
    pos: usize,
}

impl<'b> Reader<'b> {
    fn byte(&mut self) -> u8 {
        let b = *self.buf.get(self.pos).unwrap_or_else(|| fault("truncated token buffer"));
        self.pos += 1;
        b
    }

    fn number(&mut self) -> u32 {
        let mut value: u64 = 0;
        let mut shift = 0;
        loop {
            let b = self.byte();
            value |= u64::from(b & 0x7f) << shift;
            if b & 0x80 == 0 {
                break;
            }
            shift += 7;
            if shift >= 35 {
                fault("bad number in token buffer");
            }
        }
        u32::try_from(value).unwrap_or_else(|_| fault("bad number in token buffer"))
    }

    fn text(&mut self) -> &'b str {
        let len = self.number() as usize;
        let bytes = self
            .buf
            .get(self.pos..self.pos + len)
            .unwrap_or_else(|| fault("truncated token buffer"));
        self.pos += len;
        std::str::from_utf8(bytes).unwrap_or_else(|_| fault("token text is not UTF-8"))
    }
}

impl<'a> Decoder<'a> {
    fn new(spans: &'a [Span], literals: &'a [(u32, Literal)]) -> Decoder<'a> {
        Decoder { spans, literals, call_site: Span::call_site() }
    }

    fn span(&self, handle: u32) -> Span {
        match handle {
            0 => self.call_site,
            h => self.spans.get(h as usize - 1).copied().unwrap_or(self.call_site),
        }
    }

    fn literal(&self, handle: u32, text: &str) -> Literal {
        if let Ok(i) = self.literals.binary_search_by_key(&handle, |(h, _)| *h) {
            let input = &self.literals[i].1;
            if input.to_string() == text {
                return input.clone();
            }
        }
        let mut lit = Literal::from_str(text)
            .unwrap_or_else(|_| fault(&format!("engine made an invalid literal `{}`", text)));
        lit.set_span(self.span(handle));
        lit
    }

    fn decode(&self, buf: &[u8]) -> TokenStream {
        let mut r = Reader { buf, pos: 0 };
        let mut levels = vec![Level::new(Delimiter::None, 0)];
        while r.pos < buf.len() {
            let tag = r.byte();
            let top = levels.last_mut().unwrap();
            match tag {
                IDENT => {
                    let span = self.span(r.number());
                    let text = r.text();
                    let ident = match text.strip_prefix("r#") {
                        Some(raw) => Ident::new_raw(raw, span),
                        None => Ident::new(text, span),
                    };
                    top.trees.push(TokenTree::Ident(ident));
                }
                PUNCT_ALONE | PUNCT_JOINT => {
                    let span = self.span(r.number());
                    let spacing = if tag == PUNCT_JOINT { Spacing::Joint } else { Spacing::Alone };
                    let mut punct = Punct::new(r.byte() as char, spacing);
                    punct.set_span(span);
                    top.trees.push(TokenTree::Punct(punct));
                }
                LITERAL => {
                    let handle = r.number();
                    let lit = self.literal(handle, r.text());
                    top.trees.push(TokenTree::Literal(lit));
                }
                GROUP_OPEN => {
                    let delimiter = match r.byte() {
                        0 => Delimiter::Parenthesis,
                        1 => Delimiter::Brace,
                        2 => Delimiter::Bracket,
                        3 => Delimiter::None,
                        _ => fault("bad delimiter in token buffer"),
                    };
                    let handle = r.number();
                    levels.push(Level::new(delimiter, handle));
                }
                GROUP_CLOSE => {
                    if levels.len() < 2 {
                        fault("unbalanced groups in token buffer");
                    }
                    let level = levels.pop().unwrap();
                    let (delimiter, handle) = (level.delimiter, level.handle);
                    let mut group = Group::new(delimiter, level.finish());
                    if handle != 0 {
                        group.set_span(self.span(handle));
                    }
                    levels.last_mut().unwrap().trees.push(TokenTree::Group(group));
                }
                TEXT => {
                    let text = r.text();
                    let stream = TokenStream::from_str(text)
                        .unwrap_or_else(|_| fault(&format!("engine text does not lex: {}", text)));
                    top.flush_trees();
                    top.pieces.push(stream);
                }
                _ => fault("unknown record in token buffer"),
            }
        }
        if levels.len() != 1 {
            fault("unbalanced groups in token buffer");
        }
        levels.pop().unwrap().finish()
    }
}
