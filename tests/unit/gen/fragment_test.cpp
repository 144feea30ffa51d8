/*
 * Checks how a generated fragment, either an expression or a block of statements, is turned into
 * tokens for the place it is put in. The wrappers Expr, Stmts and Match each take a fragment and
 * decide whether braces or a comma are needed there. Further tests cover the spans of the added
 * tokens, use inside quote templates, and the fixed identifiers that generated code refers to.
 */
#include "fragment.h"

#include <optional>

#include "de/field_i.h"
#include "gen_support.h"
#include "private.h"
#include "syntax/quote.h"

namespace tarvo {
namespace {

using gen_test::lex_source;
using gen_test::printed;
using gen_test::printed_source;

fragment::Fragment expr_ok() { return fragment::Fragment::Expr(lex_source("Ok(())")); }
// Starts with a `let` statement, so it can stand where an expression is expected only inside
// braces.
fragment::Fragment block_let() { return fragment::Fragment::Block(lex_source("let x = 1; x")); }

TEST(FragmentTest, EmittersAddBracesOrCommaByKind) {
  struct Case {
    const char* name;
    TokenSeq tokens;
    const char* expected;
  };
  // A match arm needs a comma after a plain expression but none after a braced block, so Match
  // adds exactly one of the two.
  const Case cases[] = {
      {"Expr of an expression", to_token_seq(fragment::Expr(expr_ok())), "Ok(())"},
      {"Expr of a block", to_token_seq(fragment::Expr(block_let())), "{ let x = 1; x }"},
      {"Stmts of an expression", to_token_seq(fragment::Stmts(expr_ok())), "Ok(())"},
      {"Stmts of a block", to_token_seq(fragment::Stmts(block_let())), "let x = 1; x"},
      {"Match of an expression", to_token_seq(fragment::Match(expr_ok())), "Ok(()) ,"},
      {"Match of a block", to_token_seq(fragment::Match(block_let())), "{ let x = 1; x }"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gen_test::shape(c.tokens), printed_source(c.expected)) << c.name;
  }
}

TEST(FragmentTest, AddedTokensAreAtTheCallSiteAndTheFragmentKeepsItsSpans) {
  const TokenSeq braced = to_token_seq(fragment::Expr(block_let()));
  // The whole block is now a single brace group, with its statements inside the group's stream.
  ASSERT_EQ(braced.size(), 1u);
  const GroupToken* group = braced[0].group();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->delimiter, GroupDelimiter::Brace);
  EXPECT_TRUE(group->span.is_call_site());
  EXPECT_EQ(group->stream[0].span().column, 1u);  // `let` as lexed

  const TokenSeq arm = to_token_seq(fragment::Match(expr_ok()));
  // `Ok`, its parenthesis group and the added comma.
  ASSERT_EQ(arm.size(), 3u);
  EXPECT_TRUE(arm[2].is_punct(','));
  EXPECT_TRUE(arm[2].span().is_call_site());
}

TEST(FragmentTest, AbsentOptionalStmtsEmitsNothingInATemplate) {
  static const quote::Template t(R"(fn f() { #body })");
  const std::optional<fragment::Stmts> none;
  const std::optional<fragment::Stmts> some = fragment::Stmts(block_let());
  // An empty optional fills `#body` with no tokens, so the function keeps its own braces and
  // nothing else.
  EXPECT_EQ(gen_test::shape(t({{"body", none}})), printed_source("fn f() {}"));
  EXPECT_EQ(gen_test::shape(t({{"body", some}})), printed_source("fn f() { let x = 1; x }"));
}

TEST(NamingTest, PrivatePathElementIsOneCallSiteIdentifier) {
  const TokenSeq tokens = to_token_seq(private_{});
  ASSERT_EQ(tokens.size(), 1u);
  ASSERT_TRUE(tokens[0].is_ident("__private229"));
  EXPECT_TRUE(tokens[0].span().is_call_site());

  // The placeholder stands for one path segment, with the `::` on both sides coming from the
  // template.
  static const quote::Template t(R"(_tarvo::#private::Some)");
  EXPECT_EQ(gen_test::shape(t({{"private", private_{}}})), printed_source("_tarvo::__private229::Some"));
}

TEST(NamingTest, FieldIdentifiersAreDecimalAtTheCallSite) {
  EXPECT_EQ(de::field_i(0).text, "__field0");
  EXPECT_EQ(de::field_i(12).text, "__field12");
  // This is 2 to the power 32, one more than 32 bits can hold, so an index narrowed to 32 bits
  // would come out as `__field0`.
  EXPECT_EQ(de::field_i(4294967296ull).text, "__field4294967296");
  EXPECT_TRUE(de::field_i(3).span.is_call_site());
}

}  // namespace
}  // namespace tarvo
