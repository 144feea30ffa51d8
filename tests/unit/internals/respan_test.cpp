// Respanning reaches every token, group delimiters included, and keeps the
// tokens and their order.
#include <gtest/gtest.h>

#include "internals/respan.h"

namespace tarvo {
namespace {

SourceSpan span_at(uint32_t line, uint32_t col) { return SourceSpan{1, line, col, line, col + 1}; }

TEST(RespanTest, GroupAndContentsAllTakeTheSpan) {
  TokenSeq inner;
  inner.push_ident("a", span_at(1, 2));
  inner.push_punct(',', PunctSpacing::Alone, span_at(1, 3));
  inner.push_ident("b", span_at(1, 5));
  TokenSeq seq;
  seq.push_group(GroupDelimiter::Parenthesis, inner, span_at(1, 1));
  seq.push_literal("1u8", span_at(2, 1));

  const SourceSpan s = span_at(9, 9);
  TokenSeq out = respan::respan(seq, s);

  ASSERT_EQ(out.size(), 2u);
  const GroupToken* g = out[0].group();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->delimiter, GroupDelimiter::Parenthesis);
  EXPECT_EQ(g->span, s);
  ASSERT_EQ(g->stream.size(), 3u);
  EXPECT_TRUE(g->stream[0].is_ident("a"));
  EXPECT_TRUE(g->stream[1].is_punct(','));
  EXPECT_TRUE(g->stream[2].is_ident("b"));
  for (const TokenTree& t : g->stream) EXPECT_EQ(t.span(), s);
  ASSERT_NE(out[1].literal(), nullptr);
  EXPECT_EQ(out[1].literal()->text, "1u8");
  EXPECT_EQ(out[1].span(), s);
  // The input is left as it was.
  EXPECT_EQ(seq[0].group()->stream[0].span(), span_at(1, 2));
}

TEST(RespanTest, NestedGroupsAndSpacing) {
  TokenSeq innermost;
  innermost.push_op("::", span_at(1, 1));
  TokenSeq mid;
  mid.push_group(GroupDelimiter::None, innermost, span_at(1, 1));
  TokenSeq seq;
  seq.push_group(GroupDelimiter::Bracket, mid, span_at(1, 1));

  TokenSeq out = respan::respan(seq, SourceSpan::call_site());
  const GroupToken& br = *out[0].group();
  EXPECT_EQ(br.delimiter, GroupDelimiter::Bracket);
  EXPECT_TRUE(br.span.is_call_site());
  const GroupToken& none = *br.stream[0].group();
  EXPECT_EQ(none.delimiter, GroupDelimiter::None);
  ASSERT_EQ(none.stream.size(), 2u);
  EXPECT_EQ(none.stream[0].punct()->spacing, PunctSpacing::Joint);
  EXPECT_EQ(none.stream[1].punct()->spacing, PunctSpacing::Alone);
  EXPECT_TRUE(none.stream[1].span().is_call_site());
}

}  // namespace
}  // namespace tarvo
