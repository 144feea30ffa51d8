/*
 * Exercises the collector that gathers errors while an item is examined and hands them over
 * together. Errors are recorded against a syntax object, whose first and last tokens give the
 * range, or passed in as ready-made syntax errors; `check()` then returns success or the messages
 * in recording order. A collector has to be checked exactly once: releasing it unchecked,
 * recording after the check or checking again raises a `Stop`. The helpers build spans, tokens and
 * parsed items, so that a test can compare exact positions.
 */
#include "internals/ctxt.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/stop.h"
#include "syntax/text.h"
#include "syntax/tree.h"

namespace tarvo::ctxt {
namespace {

// A span within one line whose end column is exclusive: `at(1, 8, 3)` runs from column 8 to column
// 11. Spans are compared as a whole, so expectations must use the same `len` as the recorded
// token.
SourceSpan at(uint32_t line, uint32_t column, uint32_t len = 1) {
  return SourceSpan{1, line, column, line, column + len};
}

IdentToken ident(const char* text, SourceSpan span) { return IdentToken(text, span); }

// The text includes the quotes, and so must the length given in the span: `"1x"` takes four
// columns.
StrLitNode str_lit(const char* text_with_quotes, SourceSpan span) {
  StrLitNode lit;
  lit.token = LiteralToken(text_with_quotes, span);
  return lit;
}

// Expects the text of one well-formed item. The ternary is there because the error may be read
// only if parsing failed. The caller has to keep the returned item alive while it uses references
// into its tree.
InputItem parse(const char* source) {
  Result<TokenSeq> tokens = lex(source);
  EXPECT_TRUE(tokens.ok());
  Result<InputItem> item = parse_input_item(*tokens);
  EXPECT_TRUE(item.ok()) << (item.ok() ? "" : item.error().first_text());
  return std::move(item.value());
}

// "line:col-line:col" from the start of the first token to the end of the
// last.
std::string range_of(const ErrorMessage& m) {
  return std::to_string(m.start.line) + ":" + std::to_string(m.start.column) + "-" + std::to_string(m.end.end_line) +
         ":" + std::to_string(m.end.end_column);
}

// Checks the collector and returns its messages (none on success).
std::vector<ErrorMessage> checked(Ctxt& cx) {
  // Uses up the collector's one allowed check, so call this once per `Ctxt`. The messages are
  // returned by value and outlive the local result.
  Result<std::monostate> r = cx.check();
  if (r.ok()) return {};
  return r.error().messages();
}

TEST(Ctxt, NewCollectorChecksClean) {
  Ctxt cx;
  EXPECT_TRUE(cx.check().ok());
}

TEST(Ctxt, MessagesComeOutInRecordingOrderEachAtItsRange) {
  Ctxt cx;
  const Ctxt& shared = cx;  // recorders only ever see a const reference
  // An object of two tokens, so that start and end differ: the message must begin at the span of
  // `rename` and end at that of `=`.
  TokenSeq key;
  key.push_ident("rename", at(2, 9, 6));
  key.push_punct('=', PunctSpacing::Alone, at(2, 16));
  shared.error_spanned_by(ident("Foo", at(1, 8, 3)), "first");
  shared.error_spanned_by(key, std::string("second"));
  shared.error_spanned_by(ident("Foo", at(1, 8, 3)), std::string_view("first"));

  std::vector<ErrorMessage> msgs = checked(cx);
  ASSERT_EQ(msgs.size(), 3u);
  EXPECT_EQ(msgs[0].text, "first");
  EXPECT_EQ(msgs[0].start, at(1, 8, 3));
  EXPECT_EQ(msgs[0].end, at(1, 8, 3));
  EXPECT_EQ(msgs[1].text, "second");
  EXPECT_EQ(msgs[1].start, at(2, 9, 6));
  EXPECT_EQ(msgs[1].end, at(2, 16));
  // The same message twice is reported twice.
  EXPECT_EQ(msgs[2].text, "first");
  EXPECT_EQ(msgs[2].start, at(1, 8, 3));
}

TEST(Ctxt, CombinedErrorRendersOneCompileErrorPerMessage) {
  Ctxt cx;
  cx.error_spanned_by(ident("a", at(1, 1)), "A");
  cx.error_spanned_by(ident("b", at(2, 1)), "B");
  cx.error_spanned_by(ident("c", at(3, 1)), "C");
  Result<std::monostate> r = cx.check();
  ASSERT_FALSE(r.ok());
  // Each invocation ends in a brace group holding its message.
  std::vector<std::string> rendered;
  std::vector<SourceSpan> group_spans;
  size_t invocations = 0;
  // Looks at the top level of the rendered tokens and ignores whatever stands between the name and
  // its group. Counting names and groups separately shows that three messages give three
  // invocations, and the group's span carries the message's position.
  for (const TokenTree& tree : render_error_tokens(r.error())) {
    if (tree.is_ident("compile_error")) ++invocations;
    if (const GroupToken* group = tree.group()) {
      rendered.push_back(print_tokens(group->stream));
      group_spans.push_back(group->span);
    }
  }
  EXPECT_EQ(invocations, 3u);
  EXPECT_EQ(rendered, (std::vector<std::string>{"\"A\"", "\"B\"", "\"C\""}));
  EXPECT_EQ(group_spans, (std::vector<SourceSpan>{at(1, 1), at(2, 1), at(3, 1)}));
}

TEST(Ctxt, RangeCoversEachObjectKind) {
  const InputItem st = parse(
      "#[a]\n"
      "pub struct S<'a> {\n"
      "    #[x] pub f: &'a T,\n"
      "}");
  const InputItem en = parse("enum E { #[y] A(u8) = 1 }");
  // These references point into `st` and `en`, which therefore stay alive to the end of the test.
  const FieldDecl& field = st.body.fields.fields.items.front();
  const VariantDecl& variant = en.body.variants.items.front();
  const auto* ref = field.type.as<TypeReference>();
  ASSERT_NE(ref, nullptr);
  const auto* elem = ref->elem->as<TypePathNode>();
  ASSERT_NE(elem, nullptr);

  Ctxt cx;
  cx.error_spanned_by(st, "item");
  cx.error_spanned_by(st.keyword, "keyword");
  cx.error_spanned_by(st.ident, "ident");
  cx.error_spanned_by(st.body.fields, "fields");
  // A field's range takes in its attribute and visibility but not the comma after it: it starts at
  // 3:5 and ends at 3:22, the column where the comma stands.
  cx.error_spanned_by(field, "field");
  cx.error_spanned_by(field.type, "type");
  cx.error_spanned_by(*ref->lifetime, "lifetime");
  cx.error_spanned_by(elem->path, "path");
  cx.error_spanned_by(variant, "variant");
  cx.error_spanned_by(*variant.discriminant, "expr");
  std::vector<std::string> got;
  for (const ErrorMessage& m : checked(cx)) got.push_back(m.text + " " + range_of(m));
  EXPECT_EQ(got, (std::vector<std::string>{
                     "item 1:1-4:2",
                     "keyword 2:5-2:11",
                     "ident 2:12-2:13",
                     "fields 2:18-4:2",
                     "field 3:5-3:22",
                     "type 3:17-3:22",
                     "lifetime 3:18-3:20",
                     "path 3:21-3:22",
                     "variant 1:10-1:24",
                     "expr 1:23-1:24",
                 }));
}

TEST(Ctxt, ObjectWithoutTokensLandsAtCallSite) {
  const InputItem unit = parse("struct U;");
  Ctxt cx;
  // The fields of a unit struct have no tokens to take a position from, so both ends fall back to
  // the call site.
  cx.error_spanned_by(unit.body.fields, "unit");
  std::vector<ErrorMessage> msgs = checked(cx);
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_TRUE(msgs[0].start.is_call_site());
  EXPECT_TRUE(msgs[0].end.is_call_site());
}

TEST(Ctxt, SyntaxErrorAtObjectKeepsFirstMessageOnly) {
  SyntaxError err = SyntaxError::at(at(7, 3), "expected identifier");
  combine_errors(err, SyntaxError::at(at(7, 9), "and more"));
  StrLitNode lit = str_lit("\"1x\"", at(5, 20, 4));

  Ctxt cx;
  // Recording a syntax error at an object takes its first text and the object's range, dropping
  // the second message. `syntax_error` below keeps both with their own ranges, which makes three
  // in total.
  cx.error_spanned_by(lit, err);
  cx.syntax_error(err);
  std::vector<ErrorMessage> msgs = checked(cx);
  ASSERT_EQ(msgs.size(), 3u);
  EXPECT_EQ(msgs[0].text, "expected identifier");
  EXPECT_EQ(msgs[0].start, at(5, 20, 4));
  EXPECT_EQ(msgs[0].end, at(5, 20, 4));
  // Handed over ready-made: own ranges, every message.
  EXPECT_EQ(msgs[1].text, "expected identifier");
  EXPECT_EQ(msgs[1].start, at(7, 3));
  EXPECT_EQ(msgs[2].text, "and more");
  EXPECT_EQ(msgs[2].start, at(7, 9));
}

TEST(Ctxt, RenameRuleErrorRecordsItsText) {
  StrLitNode lit = str_lit("\"Camel\"", at(3, 18, 7));
  Ctxt cx;
  cx.error_spanned_by(lit, case_::RenameRule::from_str("Camel").error());
  std::vector<ErrorMessage> msgs = checked(cx);
  ASSERT_EQ(msgs.size(), 1u);
  // `rfind(text, 0) == 0` tests for a prefix, so the list of accepted rules that follows is left
  // open here.
  EXPECT_EQ(msgs[0].text.rfind("unknown rename rule `rename_all = \"Camel\"`, expected one of ", 0), 0u);
  EXPECT_EQ(msgs[0].start, at(3, 18, 7));
}

TEST(Ctxt, UncheckedCollectorStopsOnRelease) {
  try {
    {
      // The inner scope makes the release happen inside the `try`, before `FAIL` can be reached.
      Ctxt cx;
      cx.error_spanned_by(ident("x", at(1, 1)), "lost");
    }
    FAIL() << "no stop";
  } catch (const Stop& s) {
    EXPECT_EQ(s.message(), "forgot to check for errors");
  }
  // Even an empty collector must be checked.
  EXPECT_THROW({ Ctxt cx; }, Stop);
}

// While an exception is unwinding the stack, a second one leaving a destructor would end the
// program. The collector must therefore stay silent on release then, whether the exception in
// flight is a `Stop` or another type.
TEST(Ctxt, ReleaseDuringAnotherStopKeepsTheFirstMessage) {
  try {
    Ctxt cx;
    stop("Tarvo does not support const generics yet");
  } catch (const Stop& s) {
    EXPECT_EQ(s.message(), "Tarvo does not support const generics yet");
  }
  EXPECT_THROW(
      {
        Ctxt cx;
        throw std::runtime_error("other");
      },
      std::runtime_error);
}

TEST(Ctxt, UseAfterCheckIsAnEngineFault) {
  Ctxt cx;
  ASSERT_TRUE(cx.check().ok());
  try {
    cx.error_spanned_by(ident("x", at(1, 1)), "late");
    FAIL() << "no stop";
  } catch (const Stop& s) {
    // Just the start of the text is compared, so whatever follows the prefix may vary.
    EXPECT_EQ(std::string(s.message()).rfind("internal error: entered unreachable code", 0), 0u);
  }
  EXPECT_THROW(cx.check(), Stop);
}

}  // namespace
}  // namespace tarvo::ctxt
