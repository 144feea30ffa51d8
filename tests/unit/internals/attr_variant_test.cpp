// Variant attributes: every key, duplicates across `skip` and `with`,
// `borrow` on non-newtype variants, and the names after renaming.
#include <gtest/gtest.h>

#include "attr_fixture.h"

namespace tarvo {
namespace {

using testing::AttrFixture;
using testing::compact_of;
using testing::ModelFixture;
using testing::run_cases;

// The order is that of the set, so expected vectors are written in that order and not in the order
// of the attributes.
std::vector<std::string> alias_texts(const attr::NameSet& set) {
  std::vector<std::string> out;
  for (const name::Name& n : set) out.push_back(n.value);
  return out;
}

// `skip` fills both skip slots and `with` fills both function slots, so each collides with the
// one-sided keys. The message names the slot already taken, at the position of the later key:
// `skip_deserializing` then `skip` points at `skip` but speaks of `skip_deserializing`. Needles
// are counted as plain text, so in that row `skip` number 1 lies inside `skip_deserializing` and
// number 2 is the key itself; `with` after `deserialize_with` works the same way.
TEST(AttrVariantTest, Messages) {
  run_cases({
      {"enum E { #[tarvo(rename = \"a\", rename = \"b\")] A }", {{"rename", 2, "duplicate tarvo attribute `rename`"}}},
      {"enum E { #[tarvo(skip, skip_deserializing)] A }",
       {{"skip_deserializing", 1, "duplicate tarvo attribute `skip_deserializing`"}}},
      {"enum E { #[tarvo(skip_deserializing)] #[tarvo(skip)] A }",
       {{"skip", 2, "duplicate tarvo attribute `skip_deserializing`"}}},
      {"enum E { #[tarvo(skip_serializing, skip)] A }", {{"skip", 2, "duplicate tarvo attribute `skip_serializing`"}}},
      {"enum E { #[tarvo(with = \"m\", serialize_with = \"f\")] A(u8) }",
       {{"serialize_with", 1, "duplicate tarvo attribute `serialize_with`"}}},
      {"enum E { #[tarvo(deserialize_with = \"f\", with = \"m\")] A(u8) }",
       {{"with", 2, "duplicate tarvo attribute `deserialize_with`"}}},
      {"enum E { #[tarvo(borrow, other)] A, B }", {{"#[tarvo(borrow", 1, "#[tarvo(borrow)] may only be used on newtype variants"}}},
      {"enum E { B { x: u8 }, #[tarvo(borrow = \"'a\")] C(u8, u8) = 3 }",
       {{"#[tarvo(borrow", 1, "#[tarvo(borrow)] may only be used on newtype variants"}}},
      {"enum E { #[tarvo(borrow, borrow)] A(&'static str) }", {{"borrow", 2, "duplicate tarvo attribute `borrow`"}}},
      {"enum E { #[tarvo(rename_all = \"bogus\")] A { x: u8 } }",
       {{"\"bogus\"", 1,
         "unknown rename rule `rename_all = \"bogus\"`, expected one of \"lowercase\", \"UPPERCASE\", "
         "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
         "\"SCREAMING-KEBAB-CASE\""}}},
      {"enum E { #[tarvo(rename_all(serialize = \"bogus\", deserialize = \"bad\"))] A { x: u8 } }",
       {{"\"bogus\"", 1,
         "unknown rename rule `rename_all = \"bogus\"`, expected one of \"lowercase\", \"UPPERCASE\", "
         "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
         "\"SCREAMING-KEBAB-CASE\""},
        {"\"bad\"", 1,
         "unknown rename rule `rename_all = \"bad\"`, expected one of \"lowercase\", \"UPPERCASE\", "
         "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
         "\"SCREAMING-KEBAB-CASE\""}}},
      {"enum E { #[tarvo(unknown, skip)] A }", {{"unknown", 1, "unknown tarvo variant attribute `unknown`"}}},
      {"enum E { #[tarvo(Skip)] A }", {{"Skip", 1, "unknown tarvo variant attribute `Skip`"}}},
      {"enum E { #[tarvo(tarvo :: skip)] A }", {{"tarvo", 2, "unknown tarvo variant attribute `tarvo::skip`"}}},
      {"enum E { #[tarvo(flatten)] A }", {{"flatten", 1, "unknown tarvo variant attribute `flatten`"}}},
      {"enum E { #[tarvo()] #[doc = \"x\"] #[other(skip)] A }", {}},
  });

  // The newtype message spans the whole variant and the list goes on.
  const std::string_view src = "enum E {\n  #[tarvo(borrow, other)]\n  A { x: u8 } = 1,\n}";
  AttrFixture f(src);
  EXPECT_EQ(f.ranges(), (std::vector<std::string>{"2:3-3:17"}));
  EXPECT_TRUE(f.variant(0).other());

  // In contrast to the misplaced `borrow`, an unknown key ends its list, so the `skip` after it
  // has no effect.
  AttrFixture unknown("enum E { #[tarvo(unknown, skip)] A }");
  EXPECT_FALSE(unknown.variant(0).skip_serializing());
}

// One variant carries nearly every key, spread over two attributes, to show that they are gathered
// into one result. The variants after it check that nothing carries over from one to the next.
TEST(AttrVariantTest, Values) {
  AttrFixture f(
      "enum E {\n"
      "  #[tarvo(rename(serialize = \"s\", deserialize = \"d\"), alias = \"x\", rename_all = \"camelCase\")]\n"
      "  #[tarvo(skip_serializing, other, untagged, bound(serialize = \"T: A\"), with = \"m::n\")]\n"
      "  r#type { a: u8 },\n"
      "  #[tarvo(skip)] B,\n"
      "  C,\n"
      "}");
  // The text after `<<` is evaluated just when the expectation fails, and then there is a first
  // message to index.
  EXPECT_TRUE(f.messages().empty()) << f.messages()[0];
  const attr::Variant& a = f.variant(0);
  EXPECT_EQ(a.name().serialize_name().value, "s");
  EXPECT_EQ(a.name().deserialize_name().value, "d");
  // The explicit deserialize name is a member of the alias set too, next to the `alias` value.
  EXPECT_EQ(alias_texts(a.aliases()), (std::vector<std::string>{"d", "x"}));
  // A single string for `rename_all` applies to both directions.
  EXPECT_EQ(a.rename_all_rules().serialize, case_::RenameRule::CamelCase);
  EXPECT_EQ(a.rename_all_rules().deserialize, case_::RenameRule::CamelCase);
  EXPECT_TRUE(a.skip_serializing());
  EXPECT_FALSE(a.skip_deserializing());
  EXPECT_TRUE(a.other());
  EXPECT_TRUE(a.untagged());
  ASSERT_NE(a.ser_bound(), nullptr);
  EXPECT_EQ(a.ser_bound()->size(), 1u);
  // Just the serialize side was given in `bound(...)`, so this side stays null instead of becoming
  // an empty list.
  EXPECT_EQ(a.de_bound(), nullptr);
  ASSERT_NE(a.serialize_with(), nullptr);
  ASSERT_NE(a.deserialize_with(), nullptr);
  // `with` names a module; the function paths are made by appending `serialize` and `deserialize`
  // to it.
  EXPECT_EQ(compact_of(*a.serialize_with()), "m::n::serialize");
  EXPECT_EQ(compact_of(*a.deserialize_with()), "m::n::deserialize");

  const attr::Variant& b = f.variant(1);
  EXPECT_TRUE(b.skip_serializing() && b.skip_deserializing());
  EXPECT_EQ(b.name().serialize_name().value, "B");
  // These flags were set on the variant before, so this guards against state shared between
  // variants.
  EXPECT_FALSE(b.untagged() || b.other());
  EXPECT_EQ(b.serialize_with(), nullptr);

  // A raw variant name loses its prefix.
  AttrFixture raw("enum E { r#type }");
  EXPECT_EQ(raw.variant(0).name().serialize_name().value, "type");
  // The name keeps the span of the identifier as written, `r#` included, so messages about it
  // point into the source.
  EXPECT_EQ(raw.variant(0).name().serialize_name().span, raw.item().body.variants.items[0].ident.span);
}

// The appended segment does not exist in the source, so its span is borrowed from the literal "m",
// and errors about a missing function lead to the attribute.
TEST(AttrVariantTest, WithPathSegmentsCarryThePathSpanAndCallSiteColons) {
  const std::string_view src = "enum E { #[tarvo(with = \"m\")] A(u8) }";
  AttrFixture f(src);
  ASSERT_NE(f.variant(0).serialize_with(), nullptr);
  const PathNode& p = f.variant(0).serialize_with()->path;
  // Fatal because the lines below index the second segment; the separator count is guarded the
  // same way.
  ASSERT_EQ(p.segments.size(), 2u);
  EXPECT_EQ(p.segments.items[1].ident.text, "serialize");
  EXPECT_EQ(testing::position(p.segments.items[1].ident.span), testing::pos_of(src, "\"m\""));
  ASSERT_EQ(p.segments.seps.size(), 1u);
  EXPECT_TRUE(p.segments.seps[0].first.span.is_call_site());
  EXPECT_TRUE(p.segments.seps[0].second.span.is_call_site());
}

// Uses ModelFixture because renaming takes place while the model is built, and AttrFixture stops
// before that step.
TEST(AttrVariantTest, NamesAfterRenaming) {
  ModelFixture f(
      "#[tarvo(rename_all = \"snake_case\")]\n"
      "enum E {\n"
      "  #[tarvo(rename(deserialize = \"a\", deserialize = \"b\"))] FooBar,\n"
      "  #[tarvo(alias = \"X\")] Foo,\n"
      "  #[tarvo(rename(serialize = \"Keep\"))] SomeThing,\n"
      "}");
  ASSERT_TRUE(f.has_model());
  EXPECT_TRUE(f.messages().empty()) << f.messages()[0];
  const auto& vs = f.model().data.variants;
  // Just the deserialize side was named, so the serialize side follows the rule (FooBar to
  // foo_bar), while the explicit `a` is left alone.
  EXPECT_EQ(vs[0].attrs.name().serialize_name().value, "foo_bar");
  EXPECT_EQ(vs[0].attrs.name().deserialize_name().value, "a");
  // No `foo_bar` appears here: the rule's result does not join the aliases when the deserialize
  // name is explicit.
  EXPECT_EQ(alias_texts(vs[0].attrs.aliases()), (std::vector<std::string>{"a", "b"}));
  // No explicit name was given, so Foo is converted, and the converted name is what joins the
  // alias set below.
  EXPECT_EQ(vs[1].attrs.name().deserialize_name().value, "foo");
  // Aliases are never converted.
  EXPECT_EQ(alias_texts(vs[1].attrs.aliases()), (std::vector<std::string>{"X", "foo"}));
  // snake_case would have made this `keep`; an explicit name is exempt from the rule, side by side
  // with the converted `some_thing`.
  EXPECT_EQ(vs[2].attrs.name().serialize_name().value, "Keep");
  EXPECT_EQ(vs[2].attrs.name().deserialize_name().value, "some_thing");
  // Renaming keeps the span of the source identifier.
  EXPECT_EQ(vs[2].attrs.name().deserialize_name().span, vs[2].ident.span);
}

}  // namespace
}  // namespace tarvo
