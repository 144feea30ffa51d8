/*
 * Checks the conversions between text and tokens: quoting for debug output, filling message
 * placeholders, printing tokens and making string literals. The first two are compared with fixed
 * strings. Printed tokens and made literals are also lexed again, because what matters for them is
 * that the text reads back as the same tokens.
 */
#include "syntax/text.h"

#include <gtest/gtest.h>

#include "syntax/lexer.h"
#include "syntax/stop.h"

namespace tarvo {
namespace {

TEST(DebugStr, EscapesLikeTheLanguage) {
  struct Case {
    // A view with its own length can hold a NUL, which a C string pointer could not show.
    std::string_view in;
    const char* out;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"Camel", R"("Camel")"},
      {"a\"b", R"("a\"b")"},
      {"it's", R"("it's")"},
      {"back\\slash", R"("back\\slash")"},
      {std::string_view("\0\t\r\n", 4), R"("\0\t\r\n")"},
      {"\x1b[0m\x7f", R"("\u{1b}[0m\u{7f}")"},
      {"caf\xC3\xA9 \xC3\x84 \xE6\x97\xA5\xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xC3\x84 \xE6\x97\xA5\xF0\x9F\x98\x80\""},
      {"nb\xC2\xA0sp", R"("nb\u{a0}sp")"},               // no-break space (Zs)
      {"zw\xE2\x80\x8Bsp", R"("zw\u{200b}sp")"},          // zero width space (Cf)
      {"e\xCC\x81", R"("e\u{301}")"},                     // combining acute accent
      {"\xEE\x80\x80", R"("\u{e000}")"},                  // private use
      {"\xE2\x80\xA8", R"("\u{2028}")"},                  // line separator
      {"\xCD\xB8", R"("\u{378}")"},                       // unassigned
      {"{}`", R"("{}`")"},
  };
  for (const Case& c : cases) EXPECT_EQ(debug_str(c.in), c.out) << c.in;
}

TEST(FormatText, PlaceholdersAndBraces) {
  EXPECT_EQ(format_text("__field{}", {"12"}), "__field12");
  // `{:?}` writes its argument quoted and escaped, where `{}` inserts it as it is.
  EXPECT_EQ(format_text("failed to parse path: {:?}", {"a\"b"}), R"(failed to parse path: "a\"b")");
  EXPECT_EQ(format_text("{} = {:?}", {"from", "Vec<"}), R"(from = "Vec<")");
  // Doubled braces stand for one literal brace. `{{{}}}` reads as `{{`, `{}`, `}}` and so gives
  // `{x}`.
  EXPECT_EQ(format_text("{{}} {{{}}}", {"x"}), "{} {x}");
  EXPECT_EQ(format_text("unknown field `{}`", {"id"}), "unknown field `id`");
  EXPECT_EQ(format_text("no args", {}), "no args");
  // Running out of arguments raises `Stop` instead of leaving the placeholder in the text.
  EXPECT_THROW(format_text("{} {}", {"one"}), Stop);
}

std::string relex_print(std::string_view src) {
  Result<TokenSeq> r = lex(src);
  // A lexing failure comes back as text, so it appears in the comparison as a readable mismatch.
  if (!r) return "lex error: " + r.error().first_text();
  return print_tokens(*r);
}

// The printed text of tokens reads back as the same tokens (spacing included).
void expect_same_tokens(const TokenSeq& a, const TokenSeq& b) {
  // Equal sizes make `b[i]` valid for each index used below. A failed ASSERT leaves only the
  // current call, so after a mismatch in a nested group the outer loop still goes on.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    const TokenTree& x = a[i];
    const TokenTree& y = b[i];
    // Once the kinds match, the accessor that succeeds for `x` also succeeds for `y`, so the
    // branches may dereference it.
    ASSERT_EQ(x.v.index(), y.v.index()) << i;
    if (auto* p = x.punct()) {
      EXPECT_EQ(p->ch, y.punct()->ch);
      EXPECT_EQ(p->spacing, y.punct()->spacing) << "spacing of " << p->ch;
    } else if (auto* id = x.ident()) {
      EXPECT_EQ(id->text, y.ident()->text);
    } else if (auto* lit = x.literal()) {
      EXPECT_EQ(lit->text, y.literal()->text);
    } else {
      EXPECT_EQ(x.group()->delimiter, y.group()->delimiter);
      expect_same_tokens(x.group()->stream, y.group()->stream);
    }
  }
}

TEST(PrintTokens, ReadableTextThatReadsBack) {
  struct Case {
    const char* src;
    const char* printed;
  };
  // Tokens are separated by a space unless the first is a joint punctuation, so `->`, `..=` and
  // the closing `>>` stay together while `# [` does not. Contents sit tight in parentheses and
  // brackets but are spaced in non-empty braces. A doc comment is printed as the attribute it
  // lexes to.
  const Case cases[] = {
      {"pub struct S<'a, T: ?Sized> { a: &'a T, }", "pub struct S < 'a , T : ? Sized > { a : & 'a T , }"},
      {"::core::compile_error!{\"m\"}", ":: core :: compile_error ! { \"m\" }"},
      {"x => y, a->b, c..=d", "x => y , a -> b , c ..= d"},
      {"#[doc(hidden)] #![allow(x)]", "# [doc (hidden)] #! [allow (x)]"},
      {"f() [] {}", "f () [] {}"},
      {"Vec<Vec<u8>>", "Vec < Vec < u8 >>"},
      {"r#type 1u8 b\"x\" 'c'", "r#type 1u8 b\"x\" 'c'"},
      {"/// doc\nx", "# [doc = \" doc\"] x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(relex_print(c.src), c.printed) << c.src;
    Result<TokenSeq> first = lex(c.src);
    Result<TokenSeq> again = lex(print_tokens(*first));
    ASSERT_TRUE(again) << print_tokens(*first);
    expect_same_tokens(*first, *again);
  }
}

TEST(PrintTokens, InvisibleGroupsPrintTheirContents) {
  TokenSeq inner;
  inner.push_ident("u8", {});
  TokenSeq seq;
  seq.push_ident("x", {});
  seq.push_punct(':', PunctSpacing::Alone, {});
  // A group with delimiter `None` leaves no mark in the text, so a second lexing could not restore
  // it; only the printed form is compared.
  seq.push_group(GroupDelimiter::None, inner, {});
  seq.push_punct(',', PunctSpacing::Alone, {});
  EXPECT_EQ(print_tokens(seq), "x : u8 ,");
}

TEST(PrintTokens, NeverGluesACommentOpener) {
  TokenSeq seq;
  seq.push_op("//", {});
  seq.push_op("/*", {});
  Result<TokenSeq> back = lex(print_tokens(seq));
  ASSERT_TRUE(back) << print_tokens(seq);
  // Glued together, `//` would turn the rest of the line into a comment and its tokens would be
  // lost. All four punctuation characters must come back.
  EXPECT_EQ(back->size(), 4u);
}

TEST(MakeStrLiteral, EscapesAndReadsBackAsOneStringLiteral) {
  struct Case {
    std::string_view text;
    const char* literal;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"unknown field `{}`", R"("unknown field `{}`")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\dir", R"("C:\\dir")"},
      {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
      {std::string_view("nul\0", 4), R"("nul\0")"},
      {"\x01\x1f\x7f", R"("\x01\x1f\x7f")"},
      {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},
  };
  for (const Case& c : cases) {
    LiteralToken lit = make_str_literal(c.text, SourceSpan{3, 1, 1, 1, 2});
    EXPECT_EQ(lit.text, c.literal);
    EXPECT_EQ(lit.span, (SourceSpan{3, 1, 1, 1, 2}));
    Result<TokenSeq> back = lex(lit.text);
    ASSERT_TRUE(back) << lit.text;
    ASSERT_EQ(back->size(), 1u);
    ASSERT_NE((*back)[0].literal(), nullptr);
    EXPECT_EQ((*back)[0].literal()->kind(), LiteralKind::Str);
  }
}

}  // namespace
}  // namespace tarvo
