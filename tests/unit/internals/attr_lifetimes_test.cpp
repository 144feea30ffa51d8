// The lifetime walk over every type form and over macro tokens, and the
// type-shape tests behind implicit borrowing.
#include <gtest/gtest.h>

#include "attr_fixture.h"

namespace tarvo {
namespace {

using Strings = std::vector<std::string>;

// A parse failure is recorded without stopping the test, and the default TypeNode returned here
// lets the caller carry on. Its later expectations then run on that empty node, so the first
// failure in the output is the one to read.
TypeNode type_of(const TokenSeq& tokens) {
  Result<TypeNode> ty = parse_type(tokens);
  if (!ty.ok()) {
    ADD_FAILURE() << "type does not parse: " << ty.error().first_text() << "\n" << print_tokens(tokens);
    return TypeNode();
  }
  return std::move(*ty);
}

TypeNode type_of(std::string_view source) { return type_of(testing::lex_or_fail(source)); }

// The texts come out in the set's own order, not source order: `&'b mut &'a u8` meets 'b first yet
// yields 'a, 'b. Expected rows have to be written in that order.
Strings lifetimes_of(const TypeNode& ty) {
  attr::LifetimeSet set;
  attr::collect_lifetimes(ty, set);
  Strings out;
  for (const LifetimeNode& l : set) out.push_back(l.text());
  return out;
}

// Rows with an empty list matter as much as the others: lifetimes inside trait bounds, `Fn(..)`
// arguments, fn pointers, `impl` and `dyn` are not collected. An associated type binding (`Item =
// &'a u8`) is walked, while a constraint (`Item: Tr<'a>`) is not. In the macro rows nested groups
// are searched, and the char literal 'x' does not count as a lifetime.
TEST(AttrLifetimesTest, CollectsFromEveryTypeForm) {
  const std::pair<std::string_view, Strings> rows[] = {
      {"&'a str", {"'a"}},
      {"&str", {}},
      {"&'b mut &'a u8", {"'a", "'b"}},
      {"[&'a u8]", {"'a"}},
      {"[&'a u8; 3]", {"'a"}},
      {"*const &'a u8", {"'a"}},
      {"(&'a u8)", {"'a"}},
      {"(&'b u8, &'a u8, u8)", {"'a", "'b"}},
      {"Foo<'z, 'a, T>", {"'a", "'z"}},
      {"a::B<'x>::C<&'y u8>", {"'x", "'y"}},
      {"<T<'q> as Tr<'r>>::A", {"'q", "'r"}},
      {"Foo<Item = &'a u8>", {"'a"}},
      {"Foo<Item: Tr<'a>>", {}},
      {"Foo<{ N }, 3>", {}},
      {"Box<dyn Fn(&'a u8) -> &'b u8>", {}},
      {"Fun<Fn(&'a u8) -> &'b u8>", {}},
      {"fn(&'a u8) -> &'b u8", {}},
      {"impl Tr<'a>", {}},
      {"dyn Tr<'a> + 'b", {}},
      {"_", {}},
      {"!", {}},
      {"m!('a, (&'b [u8]), 'x')", {"'a", "'b"}},
      {"m![{ 'c }]", {"'c"}},
  };
  for (const auto& [src, expected] : rows) EXPECT_EQ(lifetimes_of(type_of(src)), expected) << src;

  // Invisible groups are walked like any other type.
  EXPECT_EQ(lifetimes_of(type_of(testing::invisible(testing::lex_or_fail("&'g str")))), (Strings{"'g"}));
}

// A joint apostrophe uses up whatever token follows it. So the first one swallows the second and
// `a` is left a plain identifier; the one before `b` is not joint and is passed over; the one
// before `1` meets a literal and gives nothing. Just `c` remains, and the final apostrophe, with
// no token after it, must end the walk quietly.
TEST(AttrLifetimesTest, TokensWalkTakesTheTokenAfterAJointApostrophe) {
  const SourceSpan s{1, 1, 5, 1, 6};
  TokenSeq tokens;
  tokens.push_punct('\'', PunctSpacing::Joint, s);
  tokens.push_punct('\'', PunctSpacing::Joint, s);  // consumed by the first apostrophe
  tokens.push_ident("a", s);
  tokens.push_punct('\'', PunctSpacing::Alone, s);
  tokens.push_ident("b", s);
  tokens.push_punct('\'', PunctSpacing::Joint, s);
  tokens.push_literal("1", s);
  tokens.push_punct('\'', PunctSpacing::Joint, SourceSpan{1, 2, 9, 2, 10});
  tokens.push_ident("c", s);
  tokens.push_punct('\'', PunctSpacing::Joint, s);  // nothing after it

  attr::LifetimeSet set;
  attr::collect_lifetimes_from_tokens(tokens, set);
  // Fatal on purpose, since the checks after it dereference begin().
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set.begin()->text(), "'c");
  EXPECT_EQ(set.begin()->apostrophe.span.line, 2u);
  EXPECT_EQ(set.begin()->apostrophe.spacing, PunctSpacing::Joint);
}

TEST(AttrLifetimesTest, TypeTests) {
  struct Row {
    std::string_view source;
    bool implicitly_borrowed, cow_str, cow_bytes;
  };
  // For borrowing, the reference must be shared and point directly at a plain `str` or `[u8]`,
  // either bare or inside one `Option` with a single argument; a second `Option` layer already
  // fails. For Cow, the arguments must be one lifetime followed by one type, so leaving out the
  // lifetime or adding `u8` gives false.
  const Row rows[] = {
      {"&'a str", true, false, false},
      {"&str", true, false, false},
      {"&'static [u8]", true, false, false},
      {"&'a str<>", true, false, false},
      {"&'a mut str", false, false, false},
      {"&'a (str)", false, false, false},
      {"&'a ::str", false, false, false},
      {"&'a std::str", false, false, false},
      {"&'a [u16]", false, false, false},
      {"&'a [u8; 4]", false, false, false},
      {"&&'a str", false, false, false},
      {"Option<&'a str>", true, false, false},
      {"std::option::Option<&'a [u8]>", true, false, false},
      {"Option<Option<&'a str>>", false, false, false},
      {"Option<&'a str, u8>", false, false, false},
      {"Option<'a>", false, false, false},
      {"(&'a str, u8)", false, false, false},
      {"m!(&'a str)", false, false, false},
      {"Cow<'a, str>", false, true, false},
      {"std::borrow::Cow<'a, [u8]>", false, false, true},
      {"Cow<str>", false, false, false},
      {"Cow<'a, str, u8>", false, false, false},
      {"Cow<'a, String>", false, false, false},
      {"Cow<'a, (str)>", false, false, false},
  };
  for (const Row& row : rows) {
    const TypeNode ty = type_of(row.source);
    EXPECT_EQ(attr::is_implicitly_borrowed(ty), row.implicitly_borrowed) << row.source;
    // is_cow takes the test for the inner type as an argument, so the same outer shape is checked
    // once for `str` and once for `[u8]`.
    EXPECT_EQ(attr::is_cow(ty, attr::is_str), row.cow_str) << row.source;
    EXPECT_EQ(attr::is_cow(ty, attr::is_slice_u8), row.cow_bytes) << row.source;
  }

  // Invisible groups are looked through at every level, parentheses are not.
  const TokenSeq grouped = testing::lex_or_fail("& 'a INNER");
  // Two nested groups around `str`, put in place of INNER and then wrapped once more as a whole,
  // so groups occur both outside the reference and beneath it.
  const TokenSeq inner = testing::invisible(testing::invisible(testing::lex_or_fail("str")));
  EXPECT_TRUE(attr::is_implicitly_borrowed(type_of(testing::invisible(testing::substitute(grouped, "INNER", inner)))));
  EXPECT_TRUE(attr::is_str(type_of(inner)));

  EXPECT_TRUE(attr::is_primitive_type(type_of("u8"), "u8"));
  // A qualified self type, generic arguments or parenthesised arguments each stop a path from
  // being the primitive, even though its last identifier is `u8`.
  EXPECT_FALSE(attr::is_primitive_type(type_of("<T>::u8"), "u8"));
  EXPECT_FALSE(attr::is_primitive_type(type_of("u8<T>"), "u8"));
  EXPECT_FALSE(attr::is_primitive_type(type_of("u8()"), "u8"));
  EXPECT_TRUE(attr::is_option(type_of("Option<u8>"), [](const TypeNode& t) { return attr::is_primitive_type(t, "u8"); }));
}

}  // namespace
}  // namespace tarvo
