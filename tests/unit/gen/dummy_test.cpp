/*
 * Checks the tokens that wrap_in_const puts around generated code, for a null path, a custom path
 * and empty code. Expected output is written as Rust source and goes through the same lexing and
 * printing as the result, so layout makes no difference. That printed form carries no spans, so
 * the custom path test also looks at single tokens to see where they claim to come from.
 */
#include "dummy.h"

#include "gen_support.h"

namespace tarvo {
namespace {

using gen_test::lex_source;
using gen_test::printed_source;

// Lexes to five top-level tokens: `impl`, `X`, `for`, `Y` and the brace group. The span test below
// counts on that number.
constexpr const char* kCode = "impl X for Y {}";

TEST(WrapInConstTest, WithoutCustomPathBindsTheCrateByExternCrate) {
  const TokenSeq out = dummy::wrap_in_const(nullptr, lex_source(kCode));
  EXPECT_EQ(gen_test::shape(out),
            printed_source("#[doc(hidden)] "
                           "#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, "
                           "clippy::absolute_paths,)] "
                           "const _: () = { "
                           "#[allow(unused_extern_crates, clippy::useless_attribute)] "
                           "extern crate tarvo as _tarvo; "
                           "_tarvo::__require_tarvo_not_tarvo_core!(); "
                           "impl X for Y {} };"));
}

TEST(WrapInConstTest, CustomPathBindsThePathAndKeepsItsSpans) {
  const Result<PathNode> path = parse_path(lex_source("my_lib::codec"));
  ASSERT_TRUE(path.ok());
  const TokenSeq out = dummy::wrap_in_const(&*path, lex_source(kCode));
  EXPECT_EQ(gen_test::shape(out),
            printed_source("#[doc(hidden)] "
                           "#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, "
                           "clippy::absolute_paths,)] "
                           "const _: () = { "
                           "use my_lib::codec as _tarvo; "
                           "_tarvo::__require_tarvo_not_tarvo_core!(); "
                           "impl X for Y {} };"));

  // Everything is at the call site except the custom path and the code.
  const GroupToken* body = nullptr;
  // At the top level the attributes are bracket groups and the const's type is a parenthesis
  // group, so the brace group found here is the const's block. Nested groups are not visited.
  for (const TokenTree& tree : out) {
    if (const GroupToken* g = tree.group(); g && g->delimiter == GroupDelimiter::Brace) body = g;
  }
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->span.is_call_site());
  EXPECT_TRUE(body->stream[0].is_ident("use"));
  EXPECT_TRUE(body->stream[0].span().is_call_site());
  EXPECT_TRUE(body->stream[1].is_ident("my_lib"));
  // The path was lexed from a string of its own, so its first token still says column 1 there.
  EXPECT_EQ(body->stream[1].span().column, 1u);
  // The code comes last in the block and is five tokens long, so its `impl` sits five from the
  // end.
  const TokenTree& impl_kw = body->stream[body->stream.size() - 5];
  EXPECT_TRUE(impl_kw.is_ident("impl"));
  EXPECT_EQ(impl_kw.span().column, 1u);
}

TEST(WrapInConstTest, EmptyCodeStillGetsTheWholeWrapper) {
  EXPECT_EQ(gen_test::shape(dummy::wrap_in_const(nullptr, TokenSeq{})),
            printed_source("#[doc(hidden)] "
                           "#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, "
                           "clippy::absolute_paths,)] "
                           "const _: () = { "
                           "#[allow(unused_extern_crates, clippy::useless_attribute)] "
                           "extern crate tarvo as _tarvo; "
                           "_tarvo::__require_tarvo_not_tarvo_core!(); };"));
}

}  // namespace
}  // namespace tarvo
