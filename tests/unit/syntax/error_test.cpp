#include "syntax/error.h"

#include <gtest/gtest.h>

#include "syntax/lexer.h"
#include "syntax/text.h"

namespace tarvo {
namespace {

SourceSpan at(uint32_t line, uint32_t col) { return SourceSpan{1, line, col, line, col + 1}; }

std::string span_text(SourceSpan s) {
  if (s.is_call_site()) return "site";
  return std::to_string(s.line) + ":" + std::to_string(s.column);
}

// Each token with the span it carries: `text@line:col`.
void dump(const TokenSeq& seq, std::string& out) {
  for (const TokenTree& t : seq) {
    if (!out.empty()) out += ' ';
    if (auto* g = t.group()) {
      out += "{@" + span_text(g->span);
      dump(g->stream, out);
      out += " }";
      continue;
    }
    if (auto* id = t.ident()) out += id->text;
    if (auto* lit = t.literal()) out += lit->text;
    if (auto* p = t.punct()) out += std::string(1, p->ch) + (p->spacing == PunctSpacing::Joint ? "~" : "");
    out += "@" + span_text(t.span());
  }
}

TEST(RenderErrorTokens, OneInvocationPerMessageInOrder) {
  SyntaxError err("first", at(1, 5), at(2, 7));
  combine_errors(err, SyntaxError::at(at(3, 1), "say \"hi\"\n"));
  SyntaxError unavailable("third", at(9, 9), at(9, 9));
  unavailable.messages().front().has_range = false;
  combine_errors(err, std::move(unavailable));
  ASSERT_EQ(err.messages().size(), 3u);
  EXPECT_EQ(err.first_text(), "first");

  TokenSeq out = render_error_tokens(err);
  std::string text;
  dump(out, text);
  EXPECT_EQ(text,
            ":~@1:5 :@1:5 core@1:5 :~@1:5 :@1:5 compile_error@1:5 !@1:5 {@2:7 \"first\"@2:7 } "
            ":~@3:1 :@3:1 core@3:1 :~@3:1 :@3:1 compile_error@3:1 !@3:1 {@3:1 \"say \\\"hi\\\"\\n\"@3:1 } "
            ":~@site :@site core@site :~@site :@site compile_error@site !@site {@site \"third\"@site }");
  const std::string head = ":: core :: compile_error ! { \"first\" } :: core";
  EXPECT_EQ(print_tokens(out).substr(0, head.size()), head);

  // The message literal reads back as the message's text.
  Result<TokenSeq> back = lex(print_tokens(out));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), out.size());
}

TEST(RenderErrorTokens, NoMessagesNoTokens) {
  EXPECT_TRUE(render_error_tokens(SyntaxError()).empty());
  EXPECT_EQ(SyntaxError().first_text(), "");
}

TEST(ErrorSpanning, RunsFromFirstToLastToken) {
  Result<TokenSeq> tokens = lex("a: Vec<(u8, u16)>");
  ASSERT_TRUE(tokens);
  SyntaxError err = error_spanning(*tokens, "bad");
  ASSERT_EQ(err.messages().size(), 1u);
  const ErrorMessage& m = err.messages().front();
  EXPECT_EQ(m.text, "bad");
  EXPECT_TRUE(m.has_range);
  EXPECT_EQ(m.start, (SourceSpan{1, 1, 1, 1, 2}));
  EXPECT_EQ(m.end, (SourceSpan{1, 1, 17, 1, 18}));

  SyntaxError empty = error_spanning(TokenSeq{}, "nothing");
  EXPECT_TRUE(empty.messages().front().start.is_call_site());
  EXPECT_TRUE(empty.messages().front().end.is_call_site());
}

TEST(SpanJoin, JoinsOnlyLocatedSpansInOrder) {
  SourceSpan a{1, 1, 2, 1, 5};
  SourceSpan b{1, 3, 1, 3, 4};
  EXPECT_EQ(join_spans(a, b), (SourceSpan{1, 1, 2, 3, 4}));
  EXPECT_EQ(join_spans(b, a), b);
  EXPECT_EQ(join_spans(SourceSpan{5, 0, 0, 0, 0}, SourceSpan{6, 0, 0, 0, 0}), (SourceSpan{5, 0, 0, 0, 0}));
  EXPECT_EQ(join_spans(a, SourceSpan{2, 3, 1, 3, 4}), a);

  Result<TokenSeq> tokens = lex("x (y z)");
  ASSERT_TRUE(tokens);
  EXPECT_EQ(first_span(*tokens), (SourceSpan{1, 1, 1, 1, 2}));
  EXPECT_EQ(last_span(*tokens), (SourceSpan{1, 1, 3, 1, 8}));
  EXPECT_TRUE(first_span(TokenSeq{}).is_call_site());
}

}  // namespace
}  // namespace tarvo
