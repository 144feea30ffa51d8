/*
 * Runs the derive entry points and expand_with on source text and checks the two ways an expansion
 * can go wrong. Problems in the input come back as `compile_error!` invocations in the tokens,
 * while an exception thrown by a generator comes back as a stop message with no tokens.
 * read_compile_errors turns the invocations back into messages and spans, so that wording, order
 * and position can all be compared.
 */
#include "lib.h"

#include <stdexcept>
#include <vector>

#include "entry.h"
#include "gen_support.h"
#include "syntax/stop.h"

namespace tarvo {
namespace {

using gen_test::lex_source;

// One rendered `::core::compile_error! { "message" }`, read back.
struct CompileError {
  std::string message;
  SourceSpan start;  // of the leading `::`
  SourceSpan end;    // of the brace group
};

// Accepts nothing but a run of invocations of eight tokens each, so other output is recorded as a
// test failure. Empty output gives an empty list.
std::vector<CompileError> read_compile_errors(const TokenSeq& tokens) {
  std::vector<CompileError> out;
  constexpr size_t kInvocation = 8;  // : : core : : compile_error ! { .. }
  EXPECT_EQ(tokens.size() % kInvocation, 0u);
  // The condition keeps `i + 7` inside the sequence when tokens are left over: of 20 tokens two
  // invocations are read, and the last four only show up in the size check above.
  for (size_t i = 0; i + kInvocation <= tokens.size(); i += kInvocation) {
    EXPECT_TRUE(tokens[i + 2].is_ident("core"));
    EXPECT_TRUE(tokens[i + 5].is_ident("compile_error"));
    EXPECT_TRUE(tokens[i + 6].is_punct('!'));
    const GroupToken* group = tokens[i + 7].group();
    // A function that returns a value cannot use ASSERT, so the failure is added by hand and the
    // errors read so far are returned.
    if (group == nullptr || group->stream.size() != 1 || group->stream[0].literal() == nullptr) {
      ADD_FAILURE() << "not a compile_error invocation: " << print_tokens(tokens);
      return out;
    }
    out.push_back(CompileError{str_lit_value(StrLitNode{*group->stream[0].literal()}), tokens[i].span(),
                               group->span});
  }
  return out;
}

// Where an error lands, as line:column of its start and of its end.
std::string at(const CompileError& e) {
  // The second position is where the last token starts, not where it ends. An error on the single
  // token `1` in column 15 therefore reads `1:15-1:15`.
  return std::to_string(e.start.line) + ":" + std::to_string(e.start.column) + "-" + std::to_string(e.end.line) +
         ":" + std::to_string(e.end.column);
}

// The expected tokens are rendered from the parser's own error, so the test holds whatever the
// parser's wording is.
TEST(DeriveTest, ParseFailureGivesOnlyTheParsersError) {
  const TokenSeq input = lex_source("fn not_an_item() {}");
  const Result<InputItem> parsed = parse_input_item(input);
  ASSERT_FALSE(parsed.ok());
  const TokenSeq expected = render_error_tokens(parsed.error());
  for (auto derive : {&derive_serialize, &derive_deserialize}) {
    const ExpandOutcome outcome = derive(input);
    EXPECT_FALSE(outcome.stop_message.has_value());
    EXPECT_EQ(print_tokens(outcome.tokens), print_tokens(expected));
    EXPECT_EQ(read_compile_errors(outcome.tokens).size(), parsed.error().messages().size());
  }

  // The generator is not entered.
  static bool entered = false;
  // `entered` is static so that the lambda can set it without a capture. The initializer runs once
  // per process, so this reset is needed when the test is repeated.
  entered = false;
  expand_with(input, [](InputItem&) -> Result<TokenSeq> {
    entered = true;
    return TokenSeq{};
  });
  EXPECT_FALSE(entered);
}

// One bad attribute must not hide the next: the container's problem comes first, then those of the
// fields in order. A value of the wrong type is reported at the value, as with `1` in column 15,
// and an unknown name at the name, as with `foo` in column 13.
TEST(DeriveTest, EveryRecordedProblemIsOneCompileErrorInRecordingOrder) {
  const TokenSeq input = lex_source(
      "#[tarvo(tag = 1)]\n"
      "struct S {\n"
      "    #[tarvo(foo)] a: u8,\n"
      "    #[tarvo(skip_serializing_if = 1)] b: u8,\n"
      "}\n");
  for (auto derive : {&derive_serialize, &derive_deserialize}) {
    const ExpandOutcome outcome = derive(input);
    EXPECT_FALSE(outcome.stop_message.has_value());
    const std::vector<CompileError> errors = read_compile_errors(outcome.tokens);
    ASSERT_EQ(errors.size(), 3u) << print_tokens(outcome.tokens);
    EXPECT_EQ(errors[0].message, "expected tarvo tag attribute to be a string: `tag = \"...\"`");
    EXPECT_EQ(at(errors[0]), "1:15-1:15");
    EXPECT_EQ(errors[1].message, "unknown tarvo field attribute `foo`");
    EXPECT_EQ(at(errors[1]), "3:13-3:13");
    EXPECT_EQ(errors[2].message,
              "expected tarvo skip_serializing_if attribute to be a string: `skip_serializing_if = \"...\"`");
    EXPECT_EQ(at(errors[2]), "4:35-4:35");
  }
}

// The range includes the attributes, so it starts at the `#` on the first line and not at `union`.
TEST(DeriveTest, UnionGivesItsOneErrorOverTheWholeItem) {
  const TokenSeq input = lex_source("#[doc = \"u\"]\nunion U { a: u8 }");
  for (auto derive : {&derive_serialize, &derive_deserialize}) {
    const ExpandOutcome outcome = derive(input);
    const std::vector<CompileError> errors = read_compile_errors(outcome.tokens);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Tarvo does not support derive for unions");
    EXPECT_EQ(errors[0].start.line, 1u);
    EXPECT_EQ(errors[0].start.column, 1u);
    EXPECT_EQ(errors[0].end.line, 2u);
    EXPECT_EQ(errors[0].end.column, 9u);  // the brace group
  }
}

TEST(DeriveTest, SerializePreconditionRejectsIdentifierContainers) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"#[tarvo(field_identifier)]\nenum F { A, B }", "field identifiers cannot be serialized"},
      {"#[tarvo(variant_identifier)]\nenum F { A, B }", "variant identifiers cannot be serialized"},
  };
  for (const Case& c : cases) {
    const std::vector<CompileError> errors = read_compile_errors(derive_serialize(lex_source(c.source)).tokens);
    ASSERT_EQ(errors.size(), 1u) << c.source;
    EXPECT_EQ(errors[0].message, c.message);
    // From the `#` of the attribute to the `{` of `enum F {`, so the error covers the whole item.
    EXPECT_EQ(at(errors[0]), "1:1-2:8");
    // Deserializing an identifier is what it is for.
    EXPECT_TRUE(read_compile_errors(derive_deserialize(lex_source(c.source)).tokens).empty()) << c.source;
  }
}

// One item breaks both rules, since it ends in the slice `[u8]` and declares `'de`. The first
// error spans the whole item up to the `;` in column 41. The second covers the lifetime alone,
// whose apostrophe in column 14 and name in column 15 have separate spans.
TEST(DeriveTest, DeserializePreconditionsRecordBothInOrder) {
  const std::vector<CompileError> errors =
      read_compile_errors(derive_deserialize(lex_source("struct S<'a, 'de>(&'a u8, &'de u8, [u8]);")).tokens);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].message, "cannot deserialize a dynamically sized struct");
  EXPECT_EQ(at(errors[0]), "1:1-1:41");
  EXPECT_EQ(errors[1].message, "cannot deserialize when there is a lifetime parameter called 'de");
  EXPECT_EQ(at(errors[1]), "1:14-1:15");
  // Serialize has neither precondition.
  EXPECT_TRUE(read_compile_errors(derive_serialize(lex_source("struct S<'de>(&'de u8, [u8]);")).tokens).empty());
}

TEST(DeriveTest, DeserializePreconditionCases) {
  struct Case {
    const char* source;
    size_t errors;
  };
  // Whether a `'de` parameter is an error depends on what the fields borrow. `&'static str` lifts
  // the error, but with `skip_deserializing` on that field its borrow no longer counts and the
  // error is back.
  const Case cases[] = {
      {"struct S { a: u8, b: [u8] }", 1},
      {"struct S(u8, [u8]);", 1},
      {"struct S { a: [u8], b: u8 }", 0},  // only the last field counts
      {"struct S { a: str }", 0},          // only slices are detected
      {"struct S { a: [u8; 2] }", 0},
      {"enum E { A([u8]) }", 0},
      // A `'static` borrow means no `'de` of the implementation's own.
      {"struct S<'de> { a: &'static str, b: &'de u8 }", 0},
      {"struct S<'de> { #[tarvo(skip_deserializing)] a: &'static str, b: &'de u8 }", 1},
      // Reported once, at the first.
      {"struct S<'de, 'a> { a: &'a u8, b: &'de u8 }", 1},
  };
  for (const Case& c : cases) {
    const ExpandOutcome outcome = derive_deserialize(lex_source(c.source));
    // A failed precondition is an error in the tokens and never a stop.
    EXPECT_FALSE(outcome.stop_message.has_value()) << c.source;
    EXPECT_EQ(read_compile_errors(outcome.tokens).size(), c.errors) << c.source << "\n"
                                                                    << print_tokens(outcome.tokens);
  }
}

// The output of a derive is added next to the item, so repeating the struct would define it twice.
TEST(DeriveTest, OutputNeverRepeatsTheInputItem) {
  const TokenSeq input = lex_source("struct Point { x: i32, y: i32 }");
  for (auto derive : {&derive_serialize, &derive_deserialize}) {
    const ExpandOutcome outcome = derive(input);
    EXPECT_FALSE(outcome.stop_message.has_value());
    EXPECT_EQ(print_tokens(outcome.tokens).find("struct Point"), std::string::npos);
  }
}

TEST(DeriveTest, StopsAndOtherExceptionsComeBackAsStopMessages) {
  // The input has to parse, or the generators below would not be entered at all.
  const TokenSeq input = lex_source("struct S;");
  struct Case {
    Generator generate;
    const char* message;
  };
  // Only a message passed to `stop` comes back as it is; `unreachable` and foreign exceptions get
  // the `internal error: ` prefix. The thrown `7` is no std::exception and has no text to show,
  // hence `unknown exception`.
  const Case cases[] = {
      {[](InputItem&) -> Result<TokenSeq> { stop("Tarvo does not support const generics yet"); },
       "Tarvo does not support const generics yet"},
      {[](InputItem&) -> Result<TokenSeq> { unreachable("checked in tarvo_derive_internals"); },
       "internal error: entered unreachable code: checked in tarvo_derive_internals"},
      {[](InputItem&) -> Result<TokenSeq> { throw std::runtime_error("boom"); }, "internal error: boom"},
      {[](InputItem&) -> Result<TokenSeq> { throw 7; }, "internal error: unknown exception"},
      // A collector released unchecked stops the expansion.
      {[](InputItem&) -> Result<TokenSeq> {
         ctxt::Ctxt cx;
         return TokenSeq{};
       },
       "forgot to check for errors"},
  };
  for (const Case& c : cases) {
    const ExpandOutcome outcome = expand_with(input, c.generate);
    ASSERT_TRUE(outcome.stop_message.has_value()) << c.message;
    EXPECT_EQ(*outcome.stop_message, c.message);
    // A stopped expansion hands out no partial output next to its message.
    EXPECT_TRUE(outcome.tokens.empty());
  }
}

}  // namespace
}  // namespace tarvo
