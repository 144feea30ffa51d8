/*
 * Feeds source text to the lexer and checks the tokens or errors that come back. Most tests are
 * tables of source and expected text: `run_cases` passes each source through `describe`, which
 * lexes it and renders either the token tree or the first error as one string, so valid and
 * malformed input share the same path. The later tests read the tokens directly, because spans,
 * lexing options and literal classification do not appear in that string. The last one uses a
 * large repeated input to check that no token is lost.
 */
#include "syntax/lexer.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo {
namespace {

// A compact dump for comparisons: identifiers bare, literals as L(text),
// punctuation as P(c) or J(c) for joint, groups with their delimiters.
void describe(const TokenSeq& seq, std::string& out) {
  // Walks one level of the token tree and calls itself for a group's contents, appending to the
  // same `out`. The recursion can therefore see what was written just before the group's first
  // token.
  for (const TokenTree& t : seq) {
    // Separates tokens with one space, except at the very start and straight after an opening
    // bracket, so `(a, b)` renders as `(a P(,) b)`. The check looks at the last character written,
    // which is a bracket only when a group has just been opened, since literals and punctuation
    // both end in `)`.
    if (!out.empty() && out.back() != '(' && out.back() != '[' && out.back() != '{') out += ' ';
    if (auto* id = t.ident()) {
      out += id->text;
    } else if (auto* lit = t.literal()) {
      out += "L(" + lit->text + ")";
    } else if (auto* p = t.punct()) {
      // Joint means that the next punctuation character follows with nothing in between. `..=`
      // renders as `J(.) J(.) P(=)`: the last character has no punctuation after it and is written
      // as `P`.
      out += p->spacing == PunctSpacing::Joint ? "J(" : "P(";
      out += p->ch;
      out += ')';
    } else if (auto* g = t.group()) {
      // Both arrays are indexed by the numeric value of the delimiter, so their order has to match
      // the order of the enumerators. Changing one without the other would print wrong brackets or
      // read past the end.
      static const char* open[] = {"(", "{", "[", "<<"};
      static const char* close[] = {")", "}", "]", ">>"};
      out += open[static_cast<int>(g->delimiter)];
      describe(g->stream, out);
      out += close[static_cast<int>(g->delimiter)];
    }
  }
}

std::string describe(std::string_view source) {
  Result<TokenSeq> r = lex(source);
  // A failed lex becomes ordinary text, which lets the tables state errors next to their sources.
  // Only the first message is compared, and `front()` relies on an error holding at least one.
  if (!r) {
    const ErrorMessage& m = r.error().messages().front();
    return "error " + std::to_string(m.start.line) + ":" + std::to_string(m.start.column) + ": " + m.text;
  }
  std::string out;
  describe(*r, out);
  return out;
}

struct Case {
  const char* source;
  const char* expected;
};

void run_cases(std::initializer_list<Case> cases) {
  // Uses EXPECT rather than ASSERT so that one failing row does not hide the rest. Sources are
  // plain C strings, so a real NUL byte would cut a row short; the `\0` in the tables is a
  // backslash followed by a zero, which the lexer sees as an escape.
  for (const Case& c : cases) EXPECT_EQ(describe(c.source), c.expected) << "source: " << c.source;
}

TEST(Lexer, StringLiteralForms) {
  // A literal token keeps its source spelling: prefix, hashes, quotes, escapes and suffix all
  // stay, and nothing is decoded. The one change these rows show is that a CRLF inside a string
  // comes out as a plain newline, also after a line-continuation backslash.
  run_cases({
      {R"("")", R"(L(""))"},
      {R"("a\n\t\\\"\0\'")", R"(L("a\n\t\\\"\0\'"))"},
      {R"("\x7f\u{1F600}\u{10_FFFF}")", R"(L("\x7f\u{1F600}\u{10_FFFF}"))"},
      {"\"line\\\n    continued\"", "L(\"line\\\n    continued\")"},
      {"\"multi\nline\"", "L(\"multi\nline\")"},
      {"\"crlf\r\nline\"\r\n", "L(\"crlf\nline\")"},
      {"\"cont\\\r\n  inued\"", "L(\"cont\\\n  inued\")"},
      {R"("a"suffix)", R"(L("a"suffix))"},
      {R"(r"raw \n")", R"(L(r"raw \n"))"},
      {R"(r#"has "quotes""#)", R"(L(r#"has "quotes""#))"},
      {R"(r##"a"#b"##)", R"(L(r##"a"#b"##))"},
      {R"(b"bytes\xff\0")", R"(L(b"bytes\xff\0"))"},
      {R"(br"raw bytes")", R"(L(br"raw bytes"))"},
      {R"(br#"x"#)", R"(L(br#"x"#))"},
      {R"(c"c string \u{e9}")", R"(L(c"c string \u{e9}"))"},
      {R"(cr"raw c")", R"(L(cr"raw c"))"},
      {R"(cr#"raw "c""#)", R"(L(cr#"raw "c""#))"},
      {"\"h\xC3\xA9llo\"", "L(\"h\xC3\xA9llo\")"},
  });
}

TEST(Lexer, CharByteAndLifetime) {
  // An apostrophe starts either a character literal or a lifetime, and the closing quote decides.
  // `'a'` is one literal, while `'a` becomes a joint apostrophe followed by the identifier `a`. In
  // `'a'b` the quote closes first, so `b` is a suffix of the literal. An apostrophe does not make
  // the punctuation before it joint, as `&'a T` shows.
  run_cases({
      {"'a'", "L('a')"},
      {R"('\n')", R"(L('\n'))"},
      {R"('\'')", R"(L('\''))"},
      {R"('"')", R"(L('"'))"},
      {R"('\u{2764}')", R"(L('\u{2764}'))"},
      {"'\xC3\xA9'", "L('\xC3\xA9')"},
      {"' '", "L(' ')"},
      {R"(b'a')", R"(L(b'a'))"},
      {R"(b'\xff')", R"(L(b'\xff'))"},
      {R"(b'\'')", R"(L(b'\''))"},
      {"'a", "J(') a"},
      {"'static str", "J(') static str"},
      {"'_", "J(') _"},
      {"&'a T", "P(&) J(') a T"},
      {"<'a, 'b: 'a>", "P(<) J(') a P(,) J(') b P(:) J(') a P(>)"},
      {"'outer: loop", "J(') outer P(:) loop"},
      {"'r#fn", "J(') r#fn"},
      {"'a'b", "L('a'b)"},
      {"['a', 'b']", "[L('a') P(,) L('b')]"},
  });
}

TEST(Lexer, Numbers) {
  // The difficult part is what a dot after digits means. It belongs to the number in `1.` and
  // `1.5`, but not before a name or a second dot, so `1.foo` and `1..2` both start with the
  // integer `1`. The same rule splits `1.e5` into three tokens. In `x.0.1` the lexer reads `0.1`
  // as one float, and splitting it into two field indices is left to whoever reads the tokens. In
  // `0x1f32` the tail is hex digits, not a suffix.
  run_cases({
      {"0", "L(0)"},
      {"1_000_000usize", "L(1_000_000usize)"},
      {"0x1F_u8", "L(0x1F_u8)"},
      {"0xdead_beef", "L(0xdead_beef)"},
      {"0x1f32", "L(0x1f32)"},
      {"0o777 0b1010_1010i8", "L(0o777) L(0b1010_1010i8)"},
      {"1.", "L(1.)"},
      {"1.5", "L(1.5)"},
      {"2.5e3f32", "L(2.5e3f32)"},
      {"1e5 1E-5 1e+5 1e_5", "L(1e5) L(1E-5) L(1e+5) L(1e_5)"},
      {"1f64", "L(1f64)"},
      {"1.0_f32", "L(1.0_f32)"},
      {"1.foo", "L(1) P(.) foo"},
      {"1..2", "L(1) J(.) P(.) L(2)"},
      {"1..=2", "L(1) J(.) J(.) P(=) L(2)"},
      {"1.e5", "L(1) P(.) e5"},
      {"x.0.1", "x P(.) L(0.1)"},
      {"x.0 .1", "x P(.) L(0) P(.) L(1)"},
      {"[u8; N * 2]", "[u8 P(;) N P(*) L(2)]"},
      {"-1", "P(-) L(1)"},
  });
}

TEST(Lexer, IdentifiersAndPunctuation) {
  run_cases({
      {"foo _bar _ r#type r#match", "foo _bar _ r#type r#match"},
      {"caf\xC3\xA9 \xCE\xB1\xCE\xB2", "caf\xC3\xA9 \xCE\xB1\xCE\xB2"},
      {"a::b", "a J(:) P(:) b"},
      {"::core", "J(:) P(:) core"},
      {"-> => ..= <<=", "J(-) P(>) J(=) P(>) J(.) J(.) P(=) J(<) J(<) P(=)"},
      {"Vec<Vec<u8>>", "Vec P(<) Vec P(<) u8 J(>) P(>)"},
      {"#[x]", "P(#) [x]"},
      {"#![x]", "J(#) P(!) [x]"},
      {"m!(a)", "m P(!) (a)"},
      {"a+ b", "a P(+) b"},
      {"+ //c\n+", "P(+) P(+)"},
      {"+/*c*/+", "P(+) P(+)"},
      {"$x ~ @ ^ % ?", "P($) x P(~) P(@) P(^) P(%) P(?)"},
      {"{ ( [ ] ) }", "{([])}"},
      {"()", "()"},
  });
}

TEST(Lexer, Comments) {
  run_cases({
      {"a // line\nb", "a b"},
      {"a /* block */ b", "a b"},
      {"a /* outer /* nested */ still */ b", "a b"},
      {"//// not doc\nx", "x"},
      {"/***/ x", "x"},
      {"/**/ x", "x"},
      {"/*** not doc */ x", "x"},
      {"/// Outer doc.\nx", "P(#) [doc P(=) L(\" Outer doc.\")] x"},
      {"//! Inner doc.\nx", "P(#) P(!) [doc P(=) L(\" Inner doc.\")] x"},
      {"///\nx", "P(#) [doc P(=) L(\"\")] x"},
      {"/// say \"hi\" \\o/\r\nx", "P(#) [doc P(=) L(\" say \\\"hi\\\" \\\\o/\")] x"},
      {"/** Block\n doc */ x", "P(#) [doc P(=) L(\" Block\\n doc \")] x"},
      {"/*! Inner block */", "P(#) P(!) [doc P(=) L(\" Inner block \")]"},
      {"/** a /* nested */ b */", "P(#) [doc P(=) L(\" a /* nested */ b \")]"},
      // Each character in its debug form, as the compiler hands doc comments over.
      {"/// it's\tdone e\xCC\x81 \x01 \xC2\xA0 \xC3\xA9", "P(#) [doc P(=) L(\" it\\'s\\tdone e\\u{301} \\u{1} \\u{a0} \xC3\xA9\")]"},
      {"\xEF\xBB\xBFx", "x"},
  });
}

TEST(Lexer, MalformedInputIsAnErrorAtItsPosition) {
  // Errors about something left open point at its opening, not at the end of input, so the
  // unclosed brace in `struct S {` is reported at 1:10. A closing bracket of the wrong kind is
  // reported where it stands. Columns count characters: in `\xC3\xA9t\xC3\xA9 \` the backslash is
  // the seventh byte but column 5. The row `'a` is valid and contrasts with the lone apostrophe
  // after it.
  run_cases({
      {"a \"open", "error 1:3: unterminated double quote string"},
      {"x\n  /* open /* */", "error 2:3: unterminated block comment"},
      {"r#\"open\"", "error 1:1: unterminated raw string"},
      {"r#x\"", "error 1:4: unterminated double quote string"},
      {"'a", "J(') a"},
      {"'", "error 1:1: unterminated character literal"},
      {"'ab'", "error 1:1: character literal may only contain one codepoint"},
      {"''", "error 1:1: empty character literal"},
      {"(a]", "error 1:3: mismatched closing delimiter: `]`"},
      {"a)", "error 1:2: unexpected closing delimiter: `)`"},
      {"struct S {\n  a: (u8,\n}", "error 3:1: mismatched closing delimiter: `}`"},
      {"struct S {\n  a: u8,", "error 1:10: this file contains an unclosed delimiter"},
      {"\"bad \\q\"", "error 1:6: unknown character escape: `q`"},
      {"'\\u{110000}'", "error 1:2: invalid unicode character escape"},
      {"'\\u{D800}'", "error 1:2: invalid unicode character escape"},
      {"\"\\x80\"", "error 1:2: out of range hex escape"},
      {"b\"\\u{41}\"", "error 1:3: unicode escape in byte string"},
      {"b'\xC3\xA9'", "error 1:3: non-ASCII character in byte literal"},
      {"c\"\\0\"", "error 1:3: null characters in C string literals are not supported"},
      {"\xC3\xA9t\xC3\xA9 \\", "error 1:5: unknown start of token: \\\\"},
      {"x \xE2\x82\xAC", "error 1:3: unknown start of token: \xE2\x82\xAC"},
      {"a \xFF", "error 1:3: stream did not contain valid UTF-8"},
      {"0b102", "error 1:1: invalid digit for a base 2 literal"},
      {"0x", "error 1:1: no valid digits found for number"},
      {"1e+", "error 1:1: expected at least one digit in exponent"},
      {"x 2.5em", "error 1:3: expected at least one digit in exponent"},
      {"foo\"x\"", "error 1:1: prefix `foo` is unknown"},
      {"\"a\"_ 'b'_", "error 1:4: underscore literal suffix is not allowed"},
      {"r#self", "error 1:1: `self` cannot be a raw identifier"},
      {"'1a", "error 1:1: lifetimes cannot start with a number"},
      {"\"a\rb\"", "error 1:3: bare CR not allowed in string"},
      {"\"a\r\r\nb\"", "error 1:3: bare CR not allowed in string"},
      {"/// a\r\r\nb", "error 1:1: bare CR not allowed in doc-comment"},
      {"/// a\rb", "error 1:1: bare CR not allowed in doc-comment"},
      {"/** a\rb */", "error 1:1: bare CR not allowed in block doc-comment"},
      {"x b'a", "error 1:3: unterminated byte constant"},
      {"c\"x", "error 1:1: unterminated C string"},
      {"b\"\\", "error 1:1: unterminated double quote byte string"},
      {"\"\\u{12", "error 1:1: unterminated double quote string"},
      {"\"\\x4\"", "error 1:2: numeric character escape is too short"},
      {"\"\\xg0\"", "error 1:2: invalid character in numeric character escape: `g`"},
  });
}

TEST(Lexer, DeepNestingIsRefused) {
  // The brackets are balanced, so depth is the only thing wrong with this input. The error at
  // column 257 means that 256 open groups are accepted and the next one is refused.
  std::string deep(300, '(');
  deep += std::string(300, ')');
  EXPECT_EQ(describe(deep), "error 1:257: delimiters nested too deeply");
  std::string fine(100, '[');
  fine += std::string(100, ']');
  EXPECT_EQ(describe(fine), std::string(100, '[') + std::string(100, ']'));
}

TEST(Lexer, SpansCountCharactersAndCoverTokens) {
  Result<TokenSeq> r = lex("  caf\xC3\xA9 x\n\t(a, 'b)");
  ASSERT_TRUE(r);
  const TokenSeq& seq = *r;
  // A group counts as one token at its level, so the parenthesised part is the third and last
  // entry here. The assertion also guards the indexing below.
  ASSERT_EQ(seq.size(), 3u);
  // The numbers after the first are start line, start column, end line and end column, with the
  // end just past the token. `caf\xC3\xA9` covers columns 3 to 7 although it takes five bytes. The
  // tab on the next line counts as one column, which puts the parenthesis at column 2.
  EXPECT_EQ(seq[0].span(), (SourceSpan{1, 1, 3, 1, 7}));
  EXPECT_EQ(seq[1].span(), (SourceSpan{1, 1, 8, 1, 9}));
  const GroupToken* g = seq[2].group();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->span, (SourceSpan{1, 2, 2, 2, 9}));
  ASSERT_EQ(g->stream.size(), 4u);
  EXPECT_EQ(g->stream[0].span(), (SourceSpan{1, 2, 3, 2, 4}));
  EXPECT_EQ(g->stream[2].span(), (SourceSpan{1, 2, 6, 2, 7}));  // the apostrophe
  EXPECT_EQ(g->stream[3].span(), (SourceSpan{1, 2, 7, 2, 8}));  // the name

  Result<TokenSeq> multi = lex("\"a\nbc\" z", LexOptions{std::nullopt, 7});
  ASSERT_TRUE(multi);
  EXPECT_EQ((*multi)[0].span(), (SourceSpan{7, 1, 1, 2, 4}));
  EXPECT_EQ((*multi)[1].span(), (SourceSpan{7, 2, 5, 2, 6}));
}

TEST(Lexer, FixedSpanAppliesToEveryTokenAndError) {
  SourceSpan fixed{42, 0, 0, 0, 0};
  LexOptions opts;
  // With a fixed span set, positions in the text are ignored: tokens, groups, their contents and
  // error messages all carry the given span.
  opts.fixed_span = fixed;
  Result<TokenSeq> r = lex("Vec<(u8, 'a)>", opts);
  ASSERT_TRUE(r);
  for (const TokenTree& t : *r) {
    EXPECT_EQ(t.span(), fixed);
    if (auto* g = t.group()) {
      for (const TokenTree& inner : g->stream) EXPECT_EQ(inner.span(), fixed);
    }
  }
  // Angle brackets are punctuation to the lexer, not delimiters, so an unmatched `<` lexes without
  // complaint. Only the open parenthesis below produces an error.
  Result<TokenSeq> bad = lex("Vec<", opts);
  ASSERT_TRUE(bad);
  Result<TokenSeq> err = lex("(", opts);
  ASSERT_FALSE(err);
  EXPECT_EQ(err.error().messages().front().start, fixed);
}

TEST(Lexer, LiteralKindAndSuffix) {
  struct KindCase {
    const char* text;
    LiteralKind kind;
    const char* suffix;
  };
  // Kind and suffix are worked out from the literal's text alone. `0x1F_u8` has the suffix `u8`
  // because the underscore belongs to the digits, and `1f32` stays an integer with a suffix since
  // it has neither a dot nor an exponent. Literals built by hand may hold text that `lex` would
  // split, such as `-7i32`, where the minus is part of the token.
  const KindCase cases[] = {
      {"\"a\"", LiteralKind::Str, ""},
      {"\"a\"x", LiteralKind::Str, "x"},
      {"\"\\\"\"s", LiteralKind::Str, "s"},
      {"r#\"a\"#", LiteralKind::RawStr, ""},
      {"r\"a\"suf", LiteralKind::RawStr, "suf"},
      {"b\"a\"", LiteralKind::ByteStr, ""},
      {"br\"a\"", LiteralKind::RawByteStr, ""},
      {"c\"a\"", LiteralKind::CStr, ""},
      {"cr#\"a\"#", LiteralKind::RawCStr, ""},
      {"'a'", LiteralKind::Char, ""},
      {"'\\''c", LiteralKind::Char, "c"},
      {"b'a'", LiteralKind::Byte, ""},
      {"1", LiteralKind::Integer, ""},
      {"1u8", LiteralKind::Integer, "u8"},
      {"0x1F_u8", LiteralKind::Integer, "u8"},
      {"0xff", LiteralKind::Integer, ""},
      {"0b11i64", LiteralKind::Integer, "i64"},
      {"1f32", LiteralKind::Integer, "f32"},
      {"1em", LiteralKind::Integer, "em"},
      {"1.", LiteralKind::Float, ""},
      {"1.5", LiteralKind::Float, ""},
      {"1e5", LiteralKind::Float, ""},
      {"2.5E-3f64", LiteralKind::Float, "f64"},
      {"-7i32", LiteralKind::Integer, "i32"},
  };
  for (const KindCase& c : cases) {
    LiteralToken lit(c.text, SourceSpan{});
    EXPECT_EQ(lit.kind(), c.kind) << c.text;
    EXPECT_EQ(lit.suffix(), c.suffix) << c.text;
  }
}

TEST(Lexer, LinearOnLargeInput) {
  // A pathological mix, repeated: must finish promptly and keep every token.
  std::string big;
  // One repetition has twelve top-level tokens: `a`, two colons, `<`, the apostrophe, `b`, a
  // comma, the raw string, a comma, `1.5e3`, `>` and the parenthesised group. The string inside
  // the group is not counted at this level, and the comment leaves no token.
  for (int i = 0; i < 20000; ++i) big += "a::<'b, r#\"x\"#, 1.5e3>(/* c */ \"s\\n\") ";
  Result<TokenSeq> r = lex(big);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->size(), 20000u * 12);
}

}  // namespace
}  // namespace tarvo
