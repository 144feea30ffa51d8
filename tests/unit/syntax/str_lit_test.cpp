/*
 * Checks how a string literal's contents are read and then parsed as tokens, types, paths and
 * where predicates. `lit` lexes source text into one literal and gives it the fixed span
 * `kLitSpan`; the function under test then works on that node. Tokens and errors coming out of the
 * contents must carry that same span, which `expect_all_at_literal` checks down through nested
 * groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/text.h"

namespace tarvo {
namespace {

const SourceSpan kLitSpan{5, 3, 10, 3, 20};

// A string literal token exactly as the source writes it.
StrLitNode lit(std::string_view source) {
  // The suffix and prefix are part of the source, so `"a"x` and `b"a"` pass through here as single
  // literals; rejecting them is left to the function being tested.
  Result<TokenSeq> tokens = lex(source);
  EXPECT_TRUE(tokens.ok() && tokens->size() == 1 && (*tokens)[0].literal()) << source;
  // The expectation above records a failure but does not leave the function, so this test keeps
  // the dereferences below from running on a bad result.
  if (!tokens.ok() || tokens->size() != 1 || !(*tokens)[0].literal()) return StrLitNode{};
  LiteralToken token = *(*tokens)[0].literal();
  // Replaces the span given by the lexer, so that the place where results and errors must land is
  // known in advance.
  token.span = kLitSpan;
  return StrLitNode{token};
}

void expect_all_at_literal(const TokenSeq& seq) {
  for (const TokenTree& t : seq) {
    EXPECT_EQ(t.span(), kLitSpan);
    if (const GroupToken* g = t.group()) expect_all_at_literal(g->stream);
  }
}

TEST(StrLit, ValueResolvesEscapes) {
  struct Case {
    const char* source;
    std::string value;
  };
  const Case cases[] = {
      {R"("plain")", "plain"},
      {R"("a\nb\tc\rd\\e\0f\'g\"h")", std::string("a\nb\tc\rd\\e\0f'g\"h", 15)},
      {R"("\x41\x7f\u{e9}\u{1F6_00}")", "A\x7f\xC3\xA9\xF0\x9F\x98\x80"},
      {"\"one \\\n     two\\\n\n three\"", "one twothree"},
      {R"(r"a\nb")", R"(a\nb)"},
      {R"(r#"a"b"#)", R"(a"b)"},
      {R"(r##"x"#y"##)", R"(x"#y)"},
      {R"("a"x)", "a"},
      {R"(r"b"suffix)", "b"},
      {R"("")", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(str_lit_value(lit(c.source)), c.value) << c.source;
    EXPECT_EQ(lit(c.source).value(), c.value) << c.source;
  }
}

TEST(StrLit, MadeLiteralReadsBackAsItsText) {
  // The texts include quotes, backslashes, control characters and a NUL, which need escaping, and
  // braces and UTF-8 text, whose value must come back unchanged.
  const std::string texts[] = {"", "plain", "quote \" and \\ backslash", "line\nbreak\ttab\r\x01\x7f",
                               std::string("nul\0in", 6), "unicode \xC3\xA9 \xF0\x9F\x98\x80", "{}`'"};
  for (const std::string& text : texts) {
    const StrLitNode made = StrLitNode::make(text, kLitSpan);
    EXPECT_EQ(made.span(), kLitSpan);
    EXPECT_EQ(made.token.kind(), LiteralKind::Str);
    EXPECT_EQ(str_lit_value(made), text);
    // The lexer accepts it as one literal with the same value.
    EXPECT_EQ(str_lit_value(lit(made.token.text)), text) << made.token.text;
  }
}

TEST(StrLit, LexedTokensTakeTheLiteralSpan) {
  Result<TokenSeq> tokens = lex_str_lit(lit(R"("Vec<(u8, [&'a str; 2])>")"));
  ASSERT_TRUE(tokens.ok());
  // Spans differ between the two sequences, so the comparison is on printed text and the spans are
  // checked separately.
  EXPECT_EQ(print_tokens(*tokens), print_tokens(*lex("Vec<(u8, [&'a str; 2])>")));
  expect_all_at_literal(*tokens);

  struct Case {
    const char* source;
    const char* message;
  };
  // Both sources lex as one literal; the failure comes from `lex_str_lit`, which refuses a suffix
  // and a byte string.
  const Case failures[] = {
      {R"("a"x)", "unexpected suffix `x` on string literal"},
      {R"(b"a")", "expected string literal"},
  };
  for (const Case& c : failures) {
    Result<TokenSeq> r = lex_str_lit(lit(c.source));
    ASSERT_FALSE(r.ok()) << c.source;
    EXPECT_EQ(r.error().first_text(), c.message) << c.source;
    EXPECT_EQ(r.error().messages()[0].start, kLitSpan);
  }
  // A lexing failure lands on the literal whatever the lexer says.
  Result<TokenSeq> unbalanced = lex_str_lit(lit(R"("Vec<(u8>")"));
  ASSERT_FALSE(unbalanced.ok());
  EXPECT_EQ(unbalanced.error().messages()[0].start, kLitSpan);
  EXPECT_EQ(unbalanced.error().messages()[0].end, kLitSpan);
}

TEST(StrLit, ParsesAsTypePathAndExpressionPath) {
  struct Case {
    const char* source;
    bool type_ok, path_ok, expr_path_ok;
  };
  // An expression path needs `::` before generic arguments, so `Vec<u8>` fails there while
  // `Vec::<u8>::new` passes all three. `<T as Tr>::f` is a type and an expression path but not a
  // plain path, which has no place for the qualified self type. A suffix makes all three fail.
  const Case cases[] = {
      {R"("Vec<u8>")", true, true, false},
      {R"("Vec::<u8>::new")", true, true, true},
      {R"("other::Remote<T>")", true, true, false},
      {R"("Remote::<T>")", true, true, true},
      {R"("Callback(u8) -> u8")", true, true, false},
      {R"("<T as Tr>::f")", true, false, true},
      {R"("Vec<")", false, false, false},
      {R"("a b")", false, false, false},
      {R"("")", false, false, false},
      {R"("u8"x)", false, false, false},
  };
  for (const Case& c : cases) {
    const StrLitNode l = lit(c.source);
    Result<TypeNode> ty = parse_str_lit_as_type(l);
    EXPECT_EQ(ty.ok(), c.type_ok) << c.source;
    Result<PathNode> path = parse_str_lit_as_path(l);
    EXPECT_EQ(path.ok(), c.path_ok) << c.source;
    Result<PathExprNode> expr_path = parse_str_lit_as_expr_path(l);
    EXPECT_EQ(expr_path.ok(), c.expr_path_ok) << c.source;
    if (ty.ok()) expect_all_at_literal(to_token_seq(*ty));
    if (path.ok()) expect_all_at_literal(to_token_seq(*path));
  }
  Result<PathNode> remote = parse_str_lit_as_path(lit(R"("other::Remote<T>")"));
  ASSERT_TRUE(remote.ok());
  EXPECT_EQ(print_tokens(to_token_seq(*remote)), print_tokens(*lex("other::Remote<T>")));
}

TEST(StrLit, ParsesAsWherePredicates) {
  struct Case {
    const char* source;
    size_t count;
  };
  // Empty contents mean no predicates, and one trailing comma is allowed. In the third case the
  // commas end `T: A + 'a` and `'a: 'b + 'c`, giving 2; the `+` signs only add bounds.
  const Case ok[] = {
      {R"("")", 0},
      {R"("T: A")", 1},
      {R"("T: A + 'a, 'a: 'b + 'c,")", 2},
      {R"("for<'x> &'x T: Tr<'x>, <T as Tr>::Assoc: Clone")", 2},
  };
  for (const Case& c : ok) {
    Result<std::vector<WherePredicateNode>> r = parse_str_lit_as_where_predicates(lit(c.source));
    ASSERT_TRUE(r.ok()) << c.source << ": " << r.error().first_text();
    EXPECT_EQ(r->size(), c.count) << c.source;
    for (const WherePredicateNode& p : *r) expect_all_at_literal(to_token_seq(p));
  }
  // In turn: no colon, no comma between predicates, a doubled comma, a comma with nothing before
  // it, and an unclosed parenthesis, which already fails in the lexer.
  const char* failures[] = {R"("T")", R"("T: A B")", R"("T: A,, U: B")", R"(",")", R"("T: (")"};
  for (const char* source : failures) {
    Result<std::vector<WherePredicateNode>> r = parse_str_lit_as_where_predicates(lit(source));
    ASSERT_FALSE(r.ok()) << source;
    EXPECT_FALSE(r.error().first_text().empty()) << source;
    EXPECT_EQ(r.error().messages()[0].start, kLitSpan) << source;
  }
  Result<std::vector<WherePredicateNode>> missing = parse_str_lit_as_where_predicates(lit(R"("T")"));
  EXPECT_EQ(missing.error().first_text(), "unexpected end of input, expected `:`");
}

}  // namespace
}  // namespace tarvo
