#include "syntax/generics.h"

#include <gtest/gtest.h>

#include <string>

#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/text.h"

namespace tarvo {
namespace {

InputItem item(std::string_view source) {
  Result<TokenSeq> tokens = lex(source);
  EXPECT_TRUE(tokens.ok()) << source;
  Result<InputItem> parsed = parse_input_item(*tokens);
  EXPECT_TRUE(parsed.ok()) << source << ": " << (parsed.ok() ? "" : parsed.error().first_text());
  return parsed.ok() ? std::move(*parsed) : InputItem{};
}

template <class T>
std::string text(const T& view) {
  return print_tokens(to_token_seq(view));
}

std::string src(std::string_view s) { return s.empty() ? "" : print_tokens(*lex(s)); }

TEST(GenericsViews, ImplTypeTurbofishAndWhere) {
  struct Case {
    const char* source;
    const char* impl_generics;
    const char* ty_generics;
    const char* turbofish;
    const char* where_clause;
  };
  const Case cases[] = {
      {"struct S;", "", "", "", ""},
      {"struct S<> {}", "", "", "", ""},
      {"struct S<T> where {}", "<T>", "<T>", ":: <T>", ""},
      {"struct S<'a, T: Clone + 'a = u8, const N: usize = 3> { x: &'a T }",
       "<'a, T: Clone + 'a, const N: usize>", "<'a, T, N>", ":: <'a, T, N>", ""},
      // Lifetimes first, the others in their written order.
      {"struct S<T, 'a: 'b + 'c, const N: u8, U: ?Sized, 'b, 'c>(T);",
       "<'a: 'b + 'c, 'b, 'c, T, const N: u8, U: ?Sized>", "<'a, 'b, 'c, T, N, U>", ":: <'a, 'b, 'c, T, N, U>", ""},
      {"struct S<#[cfg(x)] T: for<'x> Fn(&'x u8), #[a] 'a> where T: Copy, 'a: 'static, { x: T }",
       "<'a, T: for<'x> Fn(&'x u8)>", "<'a, T>", ":: <'a, T>", "where T: Copy, 'a: 'static,"},
      {"struct S<T>(T) where T: Copy;", "<T>", "<T>", ":: <T>", "where T: Copy"},
  };
  for (const Case& c : cases) {
    const InputItem it = item(c.source);
    const SplitGenerics split = split_generics_for_impl(it.generics);
    EXPECT_EQ(text(split.impl_generics), src(c.impl_generics)) << c.source;
    EXPECT_EQ(text(split.ty_generics), src(c.ty_generics)) << c.source;
    EXPECT_EQ(text(as_turbofish(split.ty_generics)), src(c.turbofish)) << c.source;
    EXPECT_EQ(text(split.where_clause), src(c.where_clause)) << c.source;
  }
}

TEST(GenericsViews, UserTokensKeepSpansGeneratedOnesAtCallSite) {
  const InputItem it = item("struct S<'a, T: Clone> { x: &'a T }");
  const TokenSeq impl = to_token_seq(ImplGenericsView{&it.generics});
  // `<` `'` `a` `,` `T` `:` `Clone` `>`
  ASSERT_EQ(impl.size(), 8u);
  EXPECT_TRUE(impl[0].span().is_call_site());
  EXPECT_TRUE(impl[1].span().has_location());
  EXPECT_TRUE(impl[3].span().is_call_site());
  EXPECT_TRUE(impl[4].span().has_location());
  EXPECT_TRUE(impl[6].span().has_location());
  EXPECT_TRUE(impl[7].span().is_call_site());
}

TEST(GenericsViews, AppendedPredicatesAndEnsuredEmptyClause) {
  InputItem it = item("struct S<T> where T: Copy, { x: T }");
  GenericsDecl g = it.generics;
  WhereClauseNode& where = g.ensure_where_clause();
  Result<std::vector<WherePredicateNode>> extra = parse_where_predicates(*lex("T: Clone"));
  ASSERT_TRUE(extra.ok());
  where.predicates.push((*extra)[0], [] { return PunctToken(',', PunctSpacing::Alone, {}); });
  EXPECT_EQ(text(WhereClauseView{&g}), src("where T: Copy, T: Clone"));

  GenericsDecl none;
  none.ensure_where_clause();
  EXPECT_EQ(text(WhereClauseView{&none}), "");
}

}  // namespace
}  // namespace tarvo
