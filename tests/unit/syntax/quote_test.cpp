/*
 * Checks that a quote template expands to the same tokens as hand-written source. A template is
 * built from text holding `#name` variables and `#( ... )*` repetitions, then called with name and
 * value bindings; the result is printed and compared with what `src` makes of the expected text.
 * Printed text carries no spans, so span behaviour is checked by walking the tokens and gathering
 * their handles. Wrong bindings and malformed template text raise `Stop`, which `stop_message`
 * turns into a string for comparison.
 */
#include "syntax/quote.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/stop.h"
#include "syntax/text.h"

namespace tarvo {
namespace {

// The printed form of source text, to compare expansions with: the same
// tokens with the same spacing print the same.
std::string src(std::string_view text) {
  // Expected text goes through the lexer and printer too, so a test can write `x::y` without
  // knowing where the printer puts spaces.
  Result<TokenSeq> tokens = lex(text);
  return tokens.ok() ? print_tokens(*tokens) : "(lex error)";
}

// Only the handle varies, so two spans made from the same handle compare equal; the check on the
// group span in the spanned expansion relies on that.
SourceSpan at(uint32_t handle) { return SourceSpan{handle, 1, 1, 1, 2}; }

IdentToken id(std::string text, SourceSpan span = at(7)) { return IdentToken(std::move(text), span); }

std::vector<IdentToken> ids(std::initializer_list<const char*> texts) {
  std::vector<IdentToken> out;
  for (const char* t : texts) out.push_back(id(t));
  return out;
}

// Only `Stop` is caught; another exception type would escape and fail the test. The fixed text for
// a normal return matches none of the expected messages, so a missing stop shows up as a mismatch.
std::string stop_message(const std::function<void()>& f) {
  try {
    f();
  } catch (const Stop& s) {
    return s.message();
  }
  return "(no stop)";
}

// Every token of `seq`, groups included, with its span handle in order.
void collect_handles(const TokenSeq& seq, std::vector<uint32_t>& out) {
  for (const TokenTree& t : seq) {
    // A group's own handle comes before those of its contents, so `(x)` gives the group's handle
    // and then that of `x`.
    out.push_back(t.span().handle);
    if (const GroupToken* g = t.group()) collect_handles(g->stream, out);
  }
}

TEST(Quote, InterpolatesEachValueKind) {
  // The outer `R"(` and `)"` belong to the C++ raw string, so the template text itself is `f(#tok,
  // ... #no)`.
  static const quote::Template t(R"(f(#tok, #seq, #opt, #none, #a, #b, #c, #d, #yes, #no))");
  TokenSeq seq;
  seq.push_ident("x", at(3));
  seq.push_op("::", at(3));
  seq.push_ident("y", at(3));
  const std::optional<IdentToken> opt = id("o");
  const std::optional<IdentToken> none;
  // An empty optional expands to no tokens at all, while the commas around it are template text
  // and stay. That is why the expected text has `o, , 5u32`. The integer wrappers choose the
  // suffix: `U32{5}` gives `5u32`, `Unsuffixed{8}` gives a bare `8`.
  TokenSeq out = t({{"tok", id("t")}, {"seq", seq}, {"opt", opt}, {"none", none}, {"a", quote::U32{5}},
                    {"b", quote::U64{6}}, {"c", quote::Usize{7}}, {"d", quote::Unsuffixed{8}}, {"yes", true},
                    {"no", false}});
  EXPECT_EQ(print_tokens(out), src("f(t, x::y, o, , 5u32, 6u64, 7usize, 8, true, false)"));
}

TEST(Quote, RepetitionForms) {
  const std::vector<IdentToken> xs = ids({"a", "b", "c"});
  const std::vector<IdentToken> empty;
  struct Case {
    const char* source;
    const std::vector<IdentToken>* list;
    const char* expected;
  };
  // What stands between `)` and `*` is the separator, and it goes between items only: three items
  // with `,` give two commas. With nothing there, the items simply follow one another.
  static const quote::Template plain(R"(#(#x)*)");
  static const quote::Template comma(R"([#(#x),*])");
  static const quote::Template semi(R"(#(#x);*)");
  static const quote::Template bar(R"(#(#x)|*)");
  // Here the comma is inside the repeated part, not a separator, so it follows the last item as
  // well: `a, b, c,`. An empty list then leaves no stray comma.
  static const quote::Template trailing(R"((#(#x,)*))");
  static const quote::Template prefix(R"(#(ref #x),*)");
  const std::vector<std::pair<const quote::Template*, Case>> cases = {
      {&plain, {"plain", &xs, "a b c"}},
      {&comma, {"comma", &xs, "[a, b, c]"}},
      {&comma, {"comma empty", &empty, "[]"}},
      {&semi, {"semicolon", &xs, "a; b; c"}},
      {&bar, {"bar", &xs, "a | b | c"}},
      {&trailing, {"trailing", &xs, "(a, b, c,)"}},
      {&trailing, {"trailing empty", &empty, "()"}},
      {&prefix, {"prefix", &xs, "ref a, ref b, ref c"}},
  };
  for (const auto& [tmpl, c] : cases) {
    EXPECT_EQ(print_tokens((*tmpl)({{"x", *c.list}})), src(c.expected)) << c.source;
  }
}

TEST(Quote, ListsInStepAndFixedValuesInsideRepetition) {
  // `member` and `placeholder` advance together, while `inner` is a single value and is repeated
  // unchanged. Step 0 gives `a: __v.0` and step 1 gives `b: __v.1`.
  static const quote::Template t(R"({ #(#member: #inner.#placeholder),* })");
  const std::vector<IdentToken> members = ids({"a", "b"});
  const std::vector<quote::Unsuffixed> placeholders = {{0}, {1}};
  const IdentToken inner = id("__v");
  TokenSeq out;
  t.expand(out, {{"member", members}, {"inner", inner}, {"placeholder", placeholders}});
  EXPECT_EQ(print_tokens(out), src("{ a: __v.0, b: __v.1 }"));
  const IdentToken a = id("a"), b = id("b");
  // A list may also hold pointers to tokens. The order b, a shows that output follows the list and
  // not the order of declaration.
  const std::vector<const IdentToken*> borrowed = {&b, &a};
  static const quote::Template refs(R"(#(&#r)*)");
  EXPECT_EQ(print_tokens(refs({{"r", borrowed}})), src("& b & a"));
  static const quote::Template sizes(R"(#(#k),*)");
  const std::vector<quote::Usize> ks = {{0}, {12}};
  EXPECT_EQ(print_tokens(sizes({{"k", ks}})), src("0usize, 12usize"));
}

TEST(Quote, NestedRepetitionWalksListOfLists) {
  // The outer repetition steps through `variant` and the outer vectors of `members` and
  // `placeholders`; the inner one walks the vector picked by the current outer step. At step 1
  // that vector is empty, so `E::B` gets empty braces while the text around the inner repetition
  // is still written.
  static const quote::Template t(R"(#(#ident::#variant { #(#members: #placeholders),* } => {})*)");
  const IdentToken ident = id("E");
  const std::vector<IdentToken> variants = ids({"A", "B"});
  const std::vector<std::vector<IdentToken>> members = {ids({"x", "y"}), ids({})};
  const std::vector<std::vector<IdentToken>> placeholders = {ids({"__v0", "__v1"}), ids({})};
  TokenSeq out = t({{"ident", ident}, {"variant", variants}, {"members", members}, {"placeholders", placeholders}});
  EXPECT_EQ(print_tokens(out), src("E::A { x: __v0, y: __v1 } => {} E::B {} => {}"));
}

TEST(Quote, TemplateTokensTakeCallSiteOrGivenSpanValuesKeepTheirs) {
  static const quote::Template t(R"(a::b(#x, [c]))");
  const IdentToken x = id("x", at(9));

  std::vector<uint32_t> handles;
  collect_handles(t({{"x", x}}), handles);
  // The nine handles belong to `a`, `:`, `:`, `b`, the parenthesis group, `x`, `,`, the bracket
  // group and `c`. Only the interpolated `x` has 9; the tokens written in the template have 0, the
  // call-site handle.
  EXPECT_EQ(handles, (std::vector<uint32_t>{0, 0, 0, 0, 0, 9, 0, 0, 0}));

  TokenSeq spanned;
  t.expand_spanned(spanned, at(4), {{"x", x}});
  handles.clear();
  collect_handles(spanned, handles);
  EXPECT_EQ(handles, (std::vector<uint32_t>{4, 4, 4, 4, 4, 9, 4, 4, 4}));
  // Index 4 is the parenthesis group, after `a`, two colons and `b`. The whole span is compared
  // here, not just its handle.
  EXPECT_EQ(spanned[4].group()->span, at(4));
}

TEST(Quote, LiteralTokensAttributesLifetimesAndStrings) {
  static const quote::Template t(R"(
      #[doc(hidden)] #![allow(x)]
      impl<'de, '__a> V<'de> for &'__a T {
          fn f() { format_args!("unknown field `{}`, expected {{ }}", &__key) }
      })");
  // The template has no variables, so `#[` and `#![` must be taken as plain tokens and the `{}`
  // inside the string must stay untouched. An empty binding list is enough.
  TokenSeq out = t({});
  EXPECT_EQ(print_tokens(out),
            src("#[doc(hidden)] #![allow(x)] impl<'de, '__a> V<'de> for &'__a T "
                "{ fn f() { format_args!(\"unknown field `{}`, expected {{ }}\", &__key) } }"));
  ASSERT_TRUE(out[0].is_punct('#'));
  ASSERT_TRUE(out[1].group() && out[1].group()->delimiter == GroupDelimiter::Bracket);
  // A lifetime is an apostrophe joined to its name.
  const TokenTree& lt = out[7];
  ASSERT_TRUE(lt.is_punct('\''));
  EXPECT_EQ(lt.punct()->spacing, PunctSpacing::Joint);
  EXPECT_TRUE(out[8].is_ident("de"));
  // The path goes from the `impl` body to the fourth token of `fn f() { }`, its body, then to the
  // third token of `format_args!( )`, its arguments, whose first token is the message.
  const LiteralToken* msg = out.trees().back().group()->stream[3].group()->stream[2].group()->stream[0].literal();
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(msg->text, "\"unknown field `{}`, expected {{ }}\"");
}

TEST(Quote, PunctuationBeforeInterpolationDoesNotFuseWithTheValue) {
  static const quote::Template t(R"(x::<#ty>; &#v; a::#b)");
  TokenSeq ty;
  ty.push_punct('<', PunctSpacing::Alone, at(2));
  ty.push_ident("T", at(2));
  ty.push_punct('>', PunctSpacing::Alone, at(2));
  // Tokens 0 to 3 are `x`, `:`, `:` and `<`; the three tokens of `ty` start at index 4.
  TokenSeq out = t({{"ty", ty}, {"v", id("v")}, {"b", id("b")}});
  // The `<` before `#ty` stays alone, so it cannot read as `<<`.
  ASSERT_TRUE(out[3].is_punct('<'));
  EXPECT_EQ(out[3].punct()->spacing, PunctSpacing::Alone);
  EXPECT_EQ(print_tokens(out), src("x::< <T> >; & v; a::b"));
  // A `::` written before an interpolation keeps its first colon joint.
  EXPECT_EQ(out[1].punct()->spacing, PunctSpacing::Joint);
}

TEST(Quote, MisuseIsAnEngineFault) {
  const std::vector<IdentToken> two = ids({"a", "b"});
  const std::vector<IdentToken> three = ids({"a", "b", "c"});
  const IdentToken one = id("a");
  static const quote::Template unbound(R"(f(#name))");
  static const quote::Template zip(R"(#(#x #y)*)");
  static const quote::Template single(R"(#x)");
  static const quote::Template norep(R"(#(#x)*)");
  // A stop raised during expansion names the variable at fault, so these messages are compared in
  // full.
  EXPECT_EQ(stop_message([&] { unbound({}); }),
            "internal error: entered unreachable code: quote variable `name` not bound");
  // Lists in one repetition must have equal lengths; 2 against 3 stops rather than being cut to
  // the shorter one.
  EXPECT_EQ(stop_message([&] { zip({{"x", two}, {"y", three}}); }),
            "internal error: entered unreachable code: quote repetition over lists of unequal lengths: "
            "`x` has 2, `y` has 3");
  EXPECT_EQ(stop_message([&] { single({{"x", two}}); }),
            "internal error: entered unreachable code: quote variable `x` is a list outside a repetition");
  EXPECT_EQ(stop_message([&] { norep({{"x", one}}); }),
            "internal error: entered unreachable code: quote repetition without a list variable");
  // This stop comes from the constructor, because no `*` closes the repetition. `rfind` with
  // position 0 can match only at the start, so this compares the prefix and leaves the rest of the
  // message open.
  EXPECT_EQ(stop_message([] { quote::Template bad(R"(#(#x) f)"); }).rfind(
                "internal error: entered unreachable code: malformed quote template", 0),
            0u);
}

}  // namespace
}  // namespace tarvo
