// Slots and value readers: duplicates and where they are reported, the
// two-sided `(serialize = ..., deserialize = ...)` form, string values and
// the texts parsed from them.
#include <gtest/gtest.h>

#include "attr_fixture.h"

namespace tarvo {
namespace {

using testing::AttrFixture;
using testing::Case;
using testing::compact_of;
using testing::run_cases;
using Messages = std::vector<std::string>;

// Gives the aliases in the set's iteration order, which the expected vectors must follow.
std::vector<std::string> alias_texts(const attr::NameSet& set) {
  std::vector<std::string> out;
  for (const name::Name& n : set) out.push_back(n.value);
  return out;
}

std::vector<std::string> lifetime_texts(const attr::LifetimeSet& set) {
  std::vector<std::string> out;
  for (const LifetimeNode& l : set) out.push_back(l.text());
  return out;
}

// The duplicate is reported when the second key is met, and its value is dropped rather than
// replacing the first.
TEST(AttrSlotTest, DuplicateSpansOnlyTheRepeatedKeyAndKeepsTheFirstValue) {
  const std::string_view src = "struct S { #[tarvo(rename = \"a\", rename = \"b\")] x: u8 }";
  AttrFixture f(src);
  // The 2 picks the second `rename` in the source text, which is the repeated key.
  const std::string at = testing::pos_of(src, "rename", 2);
  EXPECT_EQ(f.messages(), (Messages{at + ": duplicate tarvo attribute `rename`"}));
  // A range prints where its first and last tokens start. Both being the same position shows that
  // it covers the key alone; had the value been included, the end would lie at "b".
  EXPECT_EQ(f.ranges(), (Messages{at + "-" + at}));
  // A plain `rename = "a"` fills both directions, so each side is checked.
  EXPECT_EQ(f.field(0).name().serialize_name().value, "a");
  EXPECT_EQ(f.field(0).name().deserialize_name().value, "a");
}

// A VecAttr accepts repeated values and leaves it to the caller to decide whether they are an
// error. The key of the second insert is remembered as the first duplicate, and a third insert
// must not replace it.
TEST(AttrSlotTest, VecAttrKeepsTheKeyOfTheSecondValue) {
  ctxt::Ctxt cx;
  auto slot = attr::VecAttr<int>::none(cx, symbol::RENAME);
  // The three keys differ in column (1, 2, 3), so the column of the reported message tells which
  // key it was taken from.
  const PathNode first = PathNode::from_ident(IdentToken("a", SourceSpan{1, 1, 1, 1, 2}));
  const PathNode second = PathNode::from_ident(IdentToken("b", SourceSpan{1, 1, 2, 1, 3}));
  const PathNode third = PathNode::from_ident(IdentToken("c", SourceSpan{1, 1, 3, 1, 4}));
  slot.insert(first, 1);
  EXPECT_TRUE(slot.first_dup_tokens().empty());
  slot.insert(second, 2);
  slot.insert(third, 3);
  EXPECT_EQ(testing::compact(slot.first_dup_tokens()), "b");
  // at_most_one consumes the slot. With three values stored it returns nothing and records one
  // message at the second key, hence column 2 below.
  EXPECT_FALSE(std::move(slot).at_most_one().has_value());
  Result<std::monostate> checked = cx.check();
  ASSERT_FALSE(checked.ok());
  ASSERT_EQ(checked.error().messages().size(), 1u);
  EXPECT_EQ(checked.error().messages()[0].start.column, 2u);

  ctxt::Ctxt cx2;
  auto one = attr::Attr<int>::none(cx2, symbol::TAG);
  // set_if_none fills an empty slot without a key, so 7 is stored, 8 is ignored, and the tokens
  // returned with the value are empty. set_opt with no value leaves the slot as it was, although a
  // key is passed.
  one.set_if_none(7);
  one.set_if_none(8);  // never an error
  one.set_opt(first, std::nullopt);
  auto with_tokens = std::move(one).get_with_tokens();
  ASSERT_TRUE(with_tokens.has_value());
  EXPECT_TRUE(with_tokens->first.empty());
  EXPECT_EQ(with_tokens->second, 7);
  EXPECT_TRUE(cx2.check().ok());
}

// On a field, `deserialize` may be given more than once, because the extra names become aliases;
// on a container the same text is a duplicate. `serialize` may not repeat in either place. Since
// run_cases compares the whole message list, the row with empty expectations proves that nothing
// was reported.
TEST(AttrReaderTest, SerializeAndDeserializePairs) {
  run_cases({
      // One message at the second `serialize`, however many follow.
      {"struct S { #[tarvo(rename(serialize = \"a\", serialize = \"b\", serialize = \"c\"))] x: u8 }",
       {{"serialize", 2, "duplicate tarvo attribute `rename`"}}},
      {"struct S { #[tarvo(rename(deserialize = \"a\", deserialize = \"b\"))] x: u8 }", {}},
      {"#[tarvo(rename(deserialize = \"a\", deserialize = \"b\"))] struct S { x: u8 }",
       {{"deserialize", 2, "duplicate tarvo attribute `rename`"}}},
      {"#[tarvo(rename(serialize = \"a\", deserialize = \"a\", serialize = \"b\"))] struct S { x: u8 }",
       {{"serialize", 3, "duplicate tarvo attribute `rename`"}}},
      {"struct S { #[tarvo(rename(skip = \"a\"), skip)] x: u8 }",
       {{"skip", 1, "malformed rename attribute, expected `rename(serialize = ..., deserialize = ...)`"}}},
      {"struct S { #[tarvo(bound(serialize = \"\", other = \"\"))] x: u8 }",
       {{"other", 1, "malformed bound attribute, expected `bound(serialize = ..., deserialize = ...)`"}}},
      {"struct S { #[tarvo(rename skip)] x: u8 }", {{"skip", 1, "expected `=` or parentheses"}}},
      {"struct S { #[tarvo(rename(serialize = 1))] x: u8 }",
       {{"1", 1, "expected tarvo rename attribute to be a string: `serialize = \"...\"`"}}},
      {"#[tarvo(rename_all(deserialize = 1))] struct S { x: u8 }",
       {{"1", 1, "expected tarvo rename_all attribute to be a string: `deserialize = \"...\"`"}}},
  });

  // The first `deserialize` becomes the name, and the alias set holds it together with the later
  // ones. The serialize side stays at the field's identifier and is not marked explicit.
  AttrFixture f("struct S { #[tarvo(rename(deserialize = \"a\", deserialize = \"b\"))] x: u8 }");
  EXPECT_EQ(f.field(0).name().deserialize_name().value, "a");
  EXPECT_TRUE(f.field(0).name().deserialize_explicit);
  EXPECT_EQ(alias_texts(f.field(0).aliases()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(f.field(0).name().serialize_name().value, "x");
  EXPECT_FALSE(f.field(0).name().serialize_explicit);

  // Naming one side marks just that side as explicit, which later decides whether a rename rule
  // may still change it.
  AttrFixture g("struct S { #[tarvo(rename(serialize = \"s\"))] x: u8 }");
  EXPECT_EQ(g.field(0).name().serialize_name().value, "s");
  EXPECT_TRUE(g.field(0).name().serialize_explicit);
  EXPECT_FALSE(g.field(0).name().deserialize_explicit);

  // Three `serialize` entries: the side is left unset.
  AttrFixture h("struct S { #[tarvo(rename(serialize = \"a\", serialize = \"b\", serialize = \"c\"))] x: u8 }");
  // Unlike a repeated `rename = ...`, which keeps its first value, repeats inside one
  // `rename(...)` drop the side altogether, so the identifier `x` is what remains.
  EXPECT_EQ(h.field(0).name().serialize_name().value, "x");
}

// Each source puts `skip` after the failure in the same list and `flatten` in a second attribute,
// so the two flags show how far reading went.
TEST(AttrReaderTest, FailuresThatEndTheList) {
  // `rename()` and a key without `=` are rejected by the platform; the
  // rest of the list is not read, the next attribute is.
  for (std::string_view src : {"struct S { #[tarvo(rename(), skip)] #[tarvo(flatten)] x: u8 }",
                               "struct S { #[tarvo(alias, skip)] #[tarvo(flatten)] x: u8 }",
                               "struct S { #[tarvo(rename(serialize), skip)] #[tarvo(flatten)] x: u8 }",
                               "struct S { #[tarvo(alias = , skip)] #[tarvo(flatten)] x: u8 }"}) {
    AttrFixture f(src);
    // The text of the message comes from the parser and is not compared; the test asks just for
    // one message per source.
    EXPECT_EQ(f.messages().size(), 1u) << src;
    // False here means `skip` was never reached. The true `flatten` below shows that the failure
    // ended one list and not the reading of the field.
    EXPECT_FALSE(f.field(0).skip_serializing()) << src;
    EXPECT_TRUE(f.field(0).flatten()) << src;
  }
}

// A value of the wrong kind is reported at the expression, and a byte string counts as the wrong
// kind. A suffixed literal is also reported, but its text is still used.
TEST(AttrReaderTest, StringValues) {
  run_cases({
      {"#[tarvo(tag = 1)] enum E { A }", {{"1", 1, "expected tarvo tag attribute to be a string: `tag = \"...\"`"}}},
      {"#[tarvo(expecting = b\"x\")] enum E { A }",
       {{"b\"x\"", 1, "expected tarvo expecting attribute to be a string: `expecting = \"...\"`"}}},
      {"struct S { #[tarvo(alias = x::y, skip)] x: u8 }",
       {{"x::y", 1, "expected tarvo alias attribute to be a string: `alias = \"...\"`"}}},
      {"struct S { #[tarvo(rename = \"a\"x)] x: u8 }", {{"\"a\"x", 1, "unexpected suffix `x` on string literal"}}},
  });

  AttrFixture f("struct S { #[tarvo(alias = x::y, skip)] x: u8 }");
  EXPECT_TRUE(f.field(0).skip_serializing());  // a wrong kind of value does not end the list
  AttrFixture g("struct S { #[tarvo(rename = \"a\"x)] x: u8 }");
  // The suffix has been reported by now, yet the value without it is kept, so the name is `a` and
  // not the fallback `x`.
  EXPECT_EQ(g.field(0).name().serialize_name().value, "a");
  AttrFixture r("struct S { #[tarvo(rename = r#\"q\"uote\"#)] x: u8 }");
  EXPECT_TRUE(r.messages().empty());
  // The quote inside the raw string arrives unchanged, without the `r#` delimiters around it.
  EXPECT_EQ(r.field(0).name().serialize_name().value, "q\"uote");
}

// Mimics a macro that passes its arguments into the attribute. VALUE and OTHER are placeholders
// that substitute replaces, searching inside the attribute's groups as well.
TEST(AttrReaderTest, StringInInvisibleGroupsIsReadAsTheLiteral) {
  const TokenSeq item = testing::lex_or_fail("struct S { #[tarvo(rename = VALUE, alias = OTHER)] x: u8 }");
  const TokenSeq lit = testing::lex_or_fail("\"inner\"");
  const TokenSeq other = testing::lex_or_fail("1");
  // The string is wrapped twice, so peeling off a single group would not be enough to find the
  // literal. OTHER becomes a wrapped `1`, which must still be rejected as not being a string.
  AttrFixture f(testing::substitute(testing::substitute(item, "VALUE", testing::invisible(testing::invisible(lit))),
                                    "OTHER", testing::invisible(other)));
  EXPECT_EQ(f.field(0).name().serialize_name().value, "inner");
  // The message spans the expression as written, invisible group included.
  ASSERT_EQ(f.messages().size(), 1u);
  EXPECT_NE(f.messages()[0].find("expected tarvo alias attribute to be a string: `alias = \"...\"`"),
            std::string::npos);
}

// A null bound means the attribute was not given, while an empty list means it was given with no
// predicates. An empty text must yield the second, on both sides.
TEST(AttrReaderTest, WherePredicates) {
  AttrFixture empty("struct S { #[tarvo(bound = \"\")] x: u8 }");
  EXPECT_TRUE(empty.messages().empty());
  ASSERT_NE(empty.field(0).ser_bound(), nullptr);
  ASSERT_NE(empty.field(0).de_bound(), nullptr);
  EXPECT_TRUE(empty.field(0).ser_bound()->empty());
  EXPECT_TRUE(empty.field(0).de_bound()->empty());

  // A rejected value still counts as given, on both sides.
  AttrFixture wrong("struct S { #[tarvo(bound = 1)] x: u8 }");
  // The message is given once although the value would have served two sides.
  EXPECT_EQ(wrong.messages(),
            (Messages{testing::msg("struct S { #[tarvo(bound = 1)] x: u8 }", "1",
                                   "expected tarvo bound attribute to be a string: `bound = \"...\"`")}));
  ASSERT_NE(wrong.field(0).ser_bound(), nullptr);
  EXPECT_TRUE(wrong.field(0).de_bound()->empty());

  // A text that does not parse: the platform's first message, at the literal.
  const std::string_view bad_src = "struct S { #[tarvo(bound = \"T\")] x: u8 }";
  AttrFixture bad(bad_src);
  ASSERT_EQ(bad.messages().size(), 1u);
  // rfind with start 0 can match just at the beginning, so this tests the prefix. The position is
  // fixed while the parser's wording after it stays open.
  EXPECT_EQ(bad.messages()[0].rfind(testing::pos_of(bad_src, "\"T\"") + ": ", 0), 0u) << bad.messages()[0];
  ASSERT_NE(bad.field(0).ser_bound(), nullptr);
  // As with a value of the wrong kind, a text that fails to parse leaves an empty list and not
  // null.
  EXPECT_TRUE(bad.field(0).ser_bound()->empty());

  // A trailing comma is allowed, and the two predicates on the same `T` stay separate entries
  // instead of being merged.
  AttrFixture two("struct S<T> { #[tarvo(bound(serialize = \"T: A, T: B,\"))] x: T }");
  EXPECT_TRUE(two.messages().empty());
  ASSERT_NE(two.field(0).ser_bound(), nullptr);
  ASSERT_EQ(two.field(0).ser_bound()->size(), 2u);
  EXPECT_EQ(compact_of((*two.field(0).ser_bound())[1]), "T:B");
  // Nothing was given for this side, so it is null, in contrast to the empty lists above.
  EXPECT_EQ(two.field(0).de_bound(), nullptr);

  // `bound = ""` has already filled both sides, so giving `deserialize` afterwards is a repeat.
  // The message points at the second `bound`, not at the inner key.
  run_cases({{"struct S { #[tarvo(bound = \"\", bound(deserialize = \"\"))] x: u8 }",
              {{"bound", 2, "duplicate tarvo attribute `bound`"}}}});
}

// Type messages repeat the key (`from = "Vec<"`), path messages quote the text alone. The literal
// is shown in escaped form: `a\tb` holds a real tab, which separates two identifiers and so fails
// as a type, and the message prints `\t` again.
TEST(AttrReaderTest, ParsedTexts) {
  run_cases({
      {"#[tarvo(from = \"Vec<\")] struct S { x: u8 }", {{"\"Vec<\"", 1, "failed to parse type: from = \"Vec<\""}}},
      {"#[tarvo(into = \"a\\tb\")] struct S { x: u8 }", {{"\"a", 1, "failed to parse type: into = \"a\\tb\""}}},
      {"#[tarvo(remote = \"a b\")] struct S { x: u8 }", {{"\"a b\"", 1, "failed to parse path: \"a b\""}}},
      {"#[tarvo(crate = \"\")] struct S { x: u8 }", {{"\"\"", 1, "failed to parse path: \"\""}}},
      {"struct S { #[tarvo(getter = \"f(\")] x: u8 }", {{"\"f(\"", 1, "failed to parse path: \"f(\""}}},
      // The platform rejects a suffixed literal after the suffix is reported.
      {"struct S { #[tarvo(serialize_with = \"f\"x)] x: u8 }",
       {{"\"f\"x", 1, "unexpected suffix `x` on string literal"}, {"\"f\"x", 1, "failed to parse path: \"f\""}}},
  });

  const std::string_view src = "struct S { #[tarvo(skip_serializing_if = \"<T as Tr>::is_empty\")] x: u8 }";
  AttrFixture f(src);
  EXPECT_TRUE(f.messages().empty());
  ASSERT_NE(f.field(0).skip_serializing_if(), nullptr);
  // compact removes spaces, so `<T as Tr>` reads `<TasTr>` here.
  EXPECT_EQ(compact_of(*f.field(0).skip_serializing_if()), "<TasTr>::is_empty");
  // Every token of a parsed text carries the literal's span.
  for (const TokenTree& t : to_token_seq(*f.field(0).skip_serializing_if())) {
    EXPECT_EQ(testing::position(t.span()), testing::pos_of(src, "\"<T"));
  }
}

// Lifetimes are checked for repeats while the list is being read. In `'a + 'a 'b` the repeat is
// reported first, then the missing `+` fails the parse, which gives two messages at the same
// literal. A trailing `+` is accepted.
TEST(AttrReaderTest, BorrowedLifetimeLists) {
  run_cases({
      {"struct S<'a> { #[tarvo(borrow = \"'a + 'a\")] x: &'a str }",
       {{"\"'a + 'a\"", 1, "duplicate borrowed lifetime `'a`"}}},
      {"struct S<'a> { #[tarvo(borrow = \"\")] x: &'a str }",
       {{"\"\"", 1, "at least one lifetime must be borrowed"}}},
      {"struct S<'a> { #[tarvo(borrow = \"a\")] x: &'a str }",
       {{"\"a\"", 1, "failed to parse borrowed lifetimes: \"a\""}}},
      {"struct S<'a> { #[tarvo(borrow = \"'a + 'a 'b\")] x: &'a str }",
       {{"\"'a", 1, "duplicate borrowed lifetime `'a`"}, {"\"'a", 1, "failed to parse borrowed lifetimes: \"'a + 'a 'b\""}}},
      {"struct S<'a> { #[tarvo(borrow = \"'a +\")] x: &'a str }", {}},
  });

  // After the duplicate message the set still holds 'a once, so the field keeps a usable borrow.
  AttrFixture dup("struct S<'a> { #[tarvo(borrow = \"'a + 'a\")] x: &'a str }");
  EXPECT_EQ(lifetime_texts(dup.field(0).borrowed_lifetimes()), (std::vector<std::string>{"'a"}));
  AttrFixture none("struct S<'a> { #[tarvo(borrow = \"\")] x: &'a str }");
  // An empty explicit set leaves the field to the implicit rule.
  EXPECT_EQ(lifetime_texts(none.field(0).borrowed_lifetimes()), (std::vector<std::string>{"'a"}));
  // The type is `u8` so that the implicit rule has nothing to add, and an empty result shows that
  // the failed text contributed no lifetime.
  AttrFixture bad("struct S<'a> { #[tarvo(borrow = \"a\")] x: u8 }");
  EXPECT_TRUE(bad.field(0).borrowed_lifetimes().empty());
}

// The text loses its prefix but the span stays that of the source token: columns 7 to 13 cover the
// six characters of `r#type`, although `type` has four. A lone `r` is an ordinary identifier and
// must stay whole.
TEST(AttrReaderTest, Unraw) {
  const SourceSpan span{1, 3, 7, 3, 13};
  const IdentToken raw = attr::unraw(IdentToken("r#type", span));
  EXPECT_EQ(raw.text, "type");
  EXPECT_EQ(raw.span, span);
  EXPECT_EQ(attr::unraw(IdentToken("type", span)).text, "type");
  EXPECT_EQ(attr::unraw(IdentToken("r", span)).text, "r");
}

}  // namespace
}  // namespace tarvo
