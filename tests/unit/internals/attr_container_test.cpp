// Container attributes: every key, its item-kind restriction, the tag and
// identifier decisions, `non_exhaustive` and `repr(packed)`, and where
// each message lands.
#include <gtest/gtest.h>

#include "attr_fixture.h"

namespace tarvo {
namespace {

using testing::AttrFixture;
using testing::Case;
using testing::compact_of;
using testing::run_cases;

// A key is read together with its value before the item kind is tested, and a rule name is not
// looked up once that test fails. So `default = 1` on an enum gives just the value error,
// `rename_all_fields = "bogus"` on a struct gives just the kind error, and
// `rename_all_fields(serialize = 1)` on a struct gives both, value first. The two identifier keys
// differ: their kind error lands on the `struct` or `union` keyword, not on the key.
TEST(AttrContainerTest, ItemKindRestrictionsAreReportedAtTheKeyAndTheListGoesOn) {
  // A case pairs a source text with the messages expected from it. A message is given as a text to
  // look for, the occurrence of that text that marks the position, and the wording. `{"rename", 2,
  // ...}` in a later test thus points at the second `rename` in its source.
  run_cases({
      {"#[tarvo(untagged, deny_unknown_fields)] struct S { a: u8 }",
       {{"untagged", 1, "#[tarvo(untagged)] can only be used on enums"}}},
      {"#[tarvo(tag = \"t\", transparent)] struct S(u8);",
       {{"tag", 1, "#[tarvo(tag = \"...\")] can only be used on enums and structs with named fields"}}},
      {"#[tarvo(tag = \"t\")] struct S;",
       {{"tag", 1, "#[tarvo(tag = \"...\")] can only be used on enums and structs with named fields"}}},
      {"#[tarvo(tag = \"t\")] union U { a: u8 }",
       {{"tag", 1, "#[tarvo(tag = \"...\")] can only be used on enums and structs with named fields"}}},
      {"#[tarvo(content = \"c\")] struct S { a: u8 }",
       {{"content", 1, "#[tarvo(content = \"...\")] can only be used on enums"}}},
      {"#[tarvo(rename_all_fields = \"bogus\")] struct S { a: u8 }",
       {{"rename_all_fields", 1, "#[tarvo(rename_all_fields)] can only be used on enums"}}},
      {"#[tarvo(rename_all_fields(serialize = 1))] struct S { a: u8 }",
       {{"1", 1, "expected tarvo rename_all_fields attribute to be a string: `serialize = \"...\"`"},
        {"rename_all_fields", 1, "#[tarvo(rename_all_fields)] can only be used on enums"}}},
      {"#[tarvo(default)] struct S;", {{"", 0, "#[tarvo(default)] can only be used on structs that have fields"}}},
      {"#[tarvo(default = \"f\")] struct S;",
       {{"default", 1, "#[tarvo(default = \"...\")] can only be used on structs that have fields"}}},
      {"#[tarvo(default)] enum E { A }", {{"default", 1, "#[tarvo(default)] can only be used on structs"}}},
      {"#[tarvo(default = \"f\")] union U { a: u8 }",
       {{"default", 1, "#[tarvo(default = \"...\")] can only be used on structs"}}},
      // A value the reader rejects: no item-kind test.
      {"#[tarvo(default = 1)] enum E { A }",
       {{"1", 1, "expected tarvo default attribute to be a string: `default = \"...\"`"}}},
      {"#[tarvo(field_identifier)] struct S { a: u8 }",
       {{"struct", 1, "#[tarvo(field_identifier)] can only be used on an enum"}}},
      {"#[tarvo(variant_identifier)] union U { a: u8 }",
       {{"union", 1, "#[tarvo(variant_identifier)] can only be used on an enum"}}},
  });
}

TEST(AttrContainerTest, RejectedKeySpansKeyAndValue) {
  AttrFixture f("#[tarvo(tag = \"t\")]\nstruct S(u8);");
  // Both ends of a range are where a token starts, as line:column counted from 1. `tag` starts at
  // column 9 and the last token read for it, the literal `"t"`, starts at column 15, so the range
  // ends at 15 although the literal itself runs on to column 17.
  EXPECT_EQ(f.ranges(), (std::vector<std::string>{"1:9-1:15"}));
  // The rejected `tag` is dropped, not stored, so the struct keeps the tagging it would have
  // without the key.
  EXPECT_EQ(f.container().tag().kind, attr::TagType::External);

  // A rejection at the key runs to the last token read for it; an unknown
  // key and the decisions span the key alone.
  struct Row {
    std::string_view source;
    // One range per message, in the order the messages are reported.
    std::vector<std::string> ranges;
  };
  // A parenthesized group counts as one token, so `rename_all_fields(...)` ends at column 26,
  // where the parenthesis opens. `untagged = 1` gives two ranges: the kind error covers the bare
  // key at column 9, because a flag reads no value, and the list reader then trips over the `=` at
  // column 18.
  const Row rows[] = {
      {"#[tarvo(rename_all_fields = \"x\")] union U { a: u8 }", {"1:9-1:29"}},
      {"#[tarvo(rename_all_fields(serialize = \"a\"))] struct S { a: u8 }", {"1:9-1:26"}},
      {"#[tarvo(untagged = 1)] struct S { a: u8 }", {"1:9-1:9", "1:18-1:18"}},
      {"#[tarvo(foo :: bar)] struct S { a: u8 }", {"1:9-1:16"}},
      {"#[tarvo(untagged, tag = \"t\")] enum E { A }", {"1:9-1:9", "1:19-1:19"}},
  };
  for (const Row& row : rows) {
    AttrFixture g(row.source);
    // Comparing whole vectors also catches an extra or a missing message, not just a wrong
    // position.
    EXPECT_EQ(g.ranges(), row.ranges) << row.source;
  }
}

// Conflict messages follow a fixed order, not the order of the source: `untagged`, then `tag`,
// then `content`, one message per key involved. Tag conflicts come before identifier conflicts,
// and there `field_identifier` is reported ahead of `variant_identifier` even when it is written
// second. Keys split over two attributes conflict just as keys in one list do.
TEST(AttrContainerTest, TagDecisions) {
  // Some cases look for `tag =` because a plain `tag` would first match inside `untagged`. For
  // tuple variants, `A(u8)` passes as a newtype while the empty `C()` is rejected like `B(u8,
  // u8)`, and the message starts at the variant's first token, which is its `#[doc` attribute when
  // it has one.
  run_cases({
      {"#[tarvo(tag = \"t\", untagged)] enum E { A }",
       {{"untagged", 1, "enum cannot be both untagged and internally tagged"},
        {"tag", 1, "enum cannot be both untagged and internally tagged"}}},
      {"#[tarvo(content = \"c\")] #[tarvo(untagged)] enum E { A }",
       {{"untagged", 1, "untagged enum cannot have #[tarvo(content = \"...\")]"},
        {"content", 1, "untagged enum cannot have #[tarvo(content = \"...\")]"}}},
      {"#[tarvo(content = \"c\", tag = \"t\", untagged)] enum E { A }",
       {{"untagged", 1, "untagged enum cannot have #[tarvo(tag = \"...\", content = \"...\")]"},
        {"tag", 1, "untagged enum cannot have #[tarvo(tag = \"...\", content = \"...\")]"},
        {"content", 1, "untagged enum cannot have #[tarvo(tag = \"...\", content = \"...\")]"}}},
      {"#[tarvo(content = \"c\")] enum E { A }",
       {{"content", 1, "#[tarvo(tag = \"...\", content = \"...\")] must be used together"}}},
      // Only the first tuple variant is reported; a newtype variant is fine.
      {"#[tarvo(tag = \"t\")] enum E { A(u8), B(u8, u8), C(), D }",
       {{"B(", 1, "#[tarvo(tag = \"...\")] cannot be used with tuple variants"}}},
      {"#[tarvo(tag = \"t\")] enum E { #[doc = \"x\"] C(), D }",
       {{"#[doc", 1, "#[tarvo(tag = \"...\")] cannot be used with tuple variants"}}},
      // Decisions come after every key error.
      {"#[tarvo(untagged, tag = \"t\", bogus)] enum E { A }",
       {{"bogus", 1, "unknown tarvo container attribute `bogus`"},
        {"untagged", 1, "enum cannot be both untagged and internally tagged"},
        {"tag =", 1, "enum cannot be both untagged and internally tagged"}}},
      // A second key of a conflict reports at the first key that set the slot.
      {"#[tarvo(untagged, untagged, tag = \"t\")] enum E { A }",
       {{"untagged", 2, "duplicate tarvo attribute `untagged`"},
        {"untagged", 1, "enum cannot be both untagged and internally tagged"},
        {"tag =", 1, "enum cannot be both untagged and internally tagged"}}},
      {"#[tarvo(variant_identifier, field_identifier, tag = \"t\", untagged)] enum E { A }",
       {{"untagged", 1, "enum cannot be both untagged and internally tagged"},
        {"tag", 1, "enum cannot be both untagged and internally tagged"},
        {"field_identifier", 1, "#[tarvo(field_identifier)] and #[tarvo(variant_identifier)] cannot both be set"},
        {"variant_identifier", 1,
         "#[tarvo(field_identifier)] and #[tarvo(variant_identifier)] cannot both be set"}}},
  });

  // Here the stored result is tested instead of the messages. A struct with `tag` is Internal just
  // like an enum, and adding `content` makes an enum Adjacent, which also permits the tuple
  // variant that `tag` alone forbids.
  struct Row {
    std::string_view source;
    attr::TagType::Kind kind;
    std::string_view tag, content;
  };
  // The last two rows are faulty inputs. A conflict, or `content` without `tag`, falls back to
  // External and keeps neither text, so later code does not see a half-built tag.
  const Row rows[] = {
      {"enum E { A }", attr::TagType::External, "", ""},
      {"#[tarvo(untagged)] enum E { A }", attr::TagType::None, "", ""},
      {"#[tarvo(tag = \"t\")] enum E { A(u8) }", attr::TagType::Internal, "t", ""},
      {"#[tarvo(tag = \"t\")] struct S { a: u8 }", attr::TagType::Internal, "t", ""},
      {"#[tarvo(tag = \"t\", content = \"c\")] enum E { A(u8, u8) }", attr::TagType::Adjacent, "t", "c"},
      {"#[tarvo(tag = \"t\", untagged)] enum E { A }", attr::TagType::External, "", ""},
      {"#[tarvo(content = \"c\")] enum E { A }", attr::TagType::External, "", ""},
  };
  for (const Row& row : rows) {
    // A fixture per row keeps the messages and attributes of one source apart from those of the
    // next.
    AttrFixture f(row.source);
    EXPECT_EQ(f.container().tag().kind, row.kind) << row.source;
    EXPECT_EQ(f.container().tag().tag, row.tag) << row.source;
    EXPECT_EQ(f.container().tag().content, row.content) << row.source;
  }
}

// An identifier is stored only when the decision succeeds. With both keys set, or with the key on
// a struct, the result is No, the same as for an item without the key, so the message count is
// what tells the faulty rows from the plain one.
TEST(AttrContainerTest, IdentifierDecisions) {
  struct Row {
    std::string_view source;
    attr::Identifier identifier;
    // Setting both keys counts as 2, since the conflict is reported once at either key. A wrong
    // item kind counts as 1.
    size_t messages;
  };
  const Row rows[] = {
      {"enum E { A }", attr::Identifier::No, 0},
      {"#[tarvo(field_identifier)] enum E { A }", attr::Identifier::Field, 0},
      {"#[tarvo(variant_identifier)] enum E { A }", attr::Identifier::Variant, 0},
      {"#[tarvo(field_identifier, variant_identifier)] enum E { A }", attr::Identifier::No, 2},
      {"#[tarvo(field_identifier)] struct S;", attr::Identifier::No, 1},
  };
  for (const Row& row : rows) {
    AttrFixture f(row.source);
    EXPECT_EQ(f.container().identifier(), row.identifier) << row.source;
    EXPECT_EQ(f.messages().size(), row.messages) << row.source;
  }
}

// Key paths are compared exactly: `Transparent` and `tarvo::transparent` are both unknown, and a
// path is printed without the spaces it had in the source. An empty `#[tarvo()]` is accepted
// without a message. A plain `rename = "b"` fills the serialize and the deserialize slot, so
// repeating it reports two duplicates at the same place.
TEST(AttrContainerTest, UnknownKeysAndMalformedListsEndOnlyTheirList) {
  run_cases({
      {"#[tarvo(foo :: bar, transparent)] #[tarvo(deny_unknown_fields)] struct S { a: u8 }",
       {{"foo", 1, "unknown tarvo container attribute `foo::bar`"}}},
      {"#[tarvo(Transparent)] struct S { a: u8 }", {{"Transparent", 1, "unknown tarvo container attribute `Transparent`"}}},
      {"#[tarvo(tarvo::transparent)] struct S { a: u8 }",
       {{"tarvo::", 1, "unknown tarvo container attribute `tarvo::transparent`"}}},
      {"#[tarvo] struct S { a: u8 }", {{"tarvo", 1, "expected attribute arguments in parentheses: #[tarvo(...)]"}}},
      {"#[tarvo = \"x\"] struct S { a: u8 }", {{"=", 1, "expected parentheses: #[tarvo(...)]"}}},
      {"#[tarvo()] #[tarvo(rename = \"a\", rename = \"b\")] struct S { a: u8 }",
       {{"rename", 2, "duplicate tarvo attribute `rename`"}, {"rename", 2, "duplicate tarvo attribute `rename`"}}},
      {"#[tarvo(rename_all \"x\")] struct S { a: u8 }", {{"\"x\"", 1, "expected `=` or parentheses"}}},
      {"#[tarvo(rename(skip = \"a\"), transparent)] struct S { a: u8 }",
       {{"skip", 1, "malformed rename attribute, expected `rename(serialize = ..., deserialize = ...)`"}}},
  });

  // A key at the end of its list: where the platform puts the end is its own affair.
  AttrFixture end("#[tarvo(rename)] struct S { a: u8 }");
  // The assertion ends the test on a wrong count, so the index on the next line stays in range.
  ASSERT_EQ(end.messages().size(), 1u);
  // Searching for the tail of the message leaves the position in front of it untested.
  EXPECT_NE(end.messages()[0].find(": unexpected end of input, expected `=` or parentheses"), std::string::npos);

  // Keys before the failure keep their effect; the next attribute is read.
  const std::string_view src = "#[tarvo(transparent = true, deny_unknown_fields)] #[tarvo(expecting = \"x\")] struct S(u8);";
  AttrFixture f(src);
  // `transparent` is stored as soon as its key is read, so it holds although the stray `=` after
  // it is an error.
  EXPECT_TRUE(f.container().transparent());
  // The error at `=` gives up the rest of that list, so the key behind the comma is not read.
  EXPECT_FALSE(f.container().deny_unknown_fields());
  // The second attribute is a list of its own and is read as usual.
  EXPECT_EQ(f.container().expecting(), std::optional<std::string_view>("x"));
  ASSERT_EQ(f.messages().size(), 1u);
  // `rfind` with start 0 can match only at the beginning, so this tests for a prefix. The first
  // `=` in the source is the one after `transparent`, at column 21, and the message must open with
  // that position.
  EXPECT_EQ(f.messages()[0].rfind(testing::pos_of(src, "=") + ": ", 0), 0u) << f.messages()[0];
}

// A bad rule is reported at its string literal, and both halves of the parenthesized form are
// checked, which gives two messages. The text says `rename_all` even when the key was
// `rename_all_fields`. In the last case the plain form has filled both slots and the second key
// sets just `deserialize`, so there is one duplicate instead of two.
TEST(AttrContainerTest, RenameRulesAndTheirErrors) {
  run_cases({
      {"#[tarvo(rename_all = \"bogus\")] struct S { a: u8 }",
       {{"\"bogus\"", 1,
         "unknown rename rule `rename_all = \"bogus\"`, expected one of \"lowercase\", \"UPPERCASE\", "
         "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
         "\"SCREAMING-KEBAB-CASE\""}}},
      {"#[tarvo(rename_all(serialize = \"bogus\", deserialize = \"Camel\"))] struct S { a: u8 }",
       {{"\"bogus\"", 1,
         "unknown rename rule `rename_all = \"bogus\"`, expected one of \"lowercase\", \"UPPERCASE\", "
         "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
         "\"SCREAMING-KEBAB-CASE\""},
        {"\"Camel\"", 1,
         "unknown rename rule `rename_all = \"Camel\"`, expected one of \"lowercase\", \"UPPERCASE\", "
         "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
         "\"SCREAMING-KEBAB-CASE\""}}},
      {"#[tarvo(rename_all_fields = \"x\")] enum E { A }",
       {{"\"x\"", 1,
         "unknown rename rule `rename_all = \"x\"`, expected one of \"lowercase\", \"UPPERCASE\", "
         "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
         "\"SCREAMING-KEBAB-CASE\""}}},
      {"#[tarvo(rename_all = \"lowercase\", rename_all(deserialize = \"UPPERCASE\"))] struct S { a: u8 }",
       {{"rename_all", 2, "duplicate tarvo attribute `rename_all`"}}},
  });

  AttrFixture f(
      "#[tarvo(rename_all(serialize = \"camelCase\"), rename_all_fields = \"kebab-case\")] enum E { A }");
  // The parenthesized form sets just the sides it names, so `deserialize` stays None here, while
  // the plain string given for `rename_all_fields` sets both sides.
  EXPECT_EQ(f.container().rename_all_rules().serialize, case_::RenameRule::CamelCase);
  EXPECT_EQ(f.container().rename_all_rules().deserialize, case_::RenameRule::None);
  EXPECT_EQ(f.container().rename_all_fields_rules().serialize, case_::RenameRule::KebabCase);
  EXPECT_EQ(f.container().rename_all_fields_rules().deserialize, case_::RenameRule::KebabCase);

  AttrFixture s("#[tarvo(rename_all_fields = \"kebab-case\")] struct S { a: u8 }");
  // The struct makes the key invalid, and a rejected key must not leave its rule behind even
  // though `kebab-case` is a known name.
  EXPECT_EQ(s.container().rename_all_fields_rules().serialize, case_::RenameRule::None);
}

// Several attributes feed one container, so keys from all three lists must show up together.
// `transparent`, `from`, `try_from` and `into` are accepted side by side, which means that reading
// the attributes does not judge whether these keys fit together.
TEST(AttrContainerTest, ValuesOfEveryKey) {
  AttrFixture f(
      "#[tarvo(rename(serialize = \"Ser\"), transparent, deny_unknown_fields, default = \"make\")]\n"
      "#[tarvo(bound(deserialize = \"T: Default\"), from = \"Vec<T>\", try_from = \"u8\", into = \"String\")]\n"
      "#[tarvo(remote = \"other::Remote<T>\", crate = \"my::tarvo\", expecting = \"a \\\"thing\\\"\")]\n"
      "#[non_exhaustive] #[repr(C, packed)]\n"
      "struct r#S<T> { a: T }");
  // The streamed operand is evaluated only when the check fails, and then there is a first message
  // to index. Moving `messages()[0]` out of this statement would read past the end of an empty
  // vector.
  EXPECT_TRUE(f.messages().empty()) << f.messages()[0];
  const attr::Container& c = f.container();
  EXPECT_EQ(c.name().serialize_name().value, "Ser");
  EXPECT_TRUE(c.name().serialize_explicit);
  // Just the serialize side was renamed. The other side falls back to the item's own name without
  // its `r#` prefix, is not marked explicit, and takes the span of the identifier.
  EXPECT_EQ(c.name().deserialize_name().value, "S");
  EXPECT_FALSE(c.name().deserialize_explicit);
  EXPECT_EQ(c.name().deserialize_name().span, f.item().ident.span);
  EXPECT_TRUE(c.name().deserialize_aliases.empty());
  EXPECT_TRUE(c.transparent());
  EXPECT_TRUE(c.deny_unknown_fields());
  // The kind is asserted before `path()` is dereferenced below.
  ASSERT_TRUE(c.default_value().is_path());
  EXPECT_EQ(compact_of(*c.default_value().path()), "make");
  // Null means that no bound was given, which is different from a list without entries.
  EXPECT_EQ(c.ser_bound(), nullptr);
  ASSERT_NE(c.de_bound(), nullptr);
  ASSERT_EQ(c.de_bound()->size(), 1u);
  // The expected texts have no blanks where the source has them: `T: Default` compares as
  // `T:Default`.
  EXPECT_EQ(compact_of((*c.de_bound())[0]), "T:Default");
  ASSERT_NE(c.type_from(), nullptr);
  EXPECT_EQ(compact_of(*c.type_from()), "Vec<T>");
  EXPECT_EQ(compact_of(*c.type_try_from()), "u8");
  EXPECT_EQ(compact_of(*c.type_into()), "String");
  ASSERT_NE(c.remote(), nullptr);
  EXPECT_EQ(compact_of(*c.remote()), "other::Remote<T>");
  ASSERT_NE(c.custom_tarvo_path(), nullptr);
  EXPECT_EQ(compact_of(*c.custom_tarvo_path()), "my::tarvo");
  // The value is the decoded literal: the escaped quotes in the source arrive as plain quotes.
  EXPECT_EQ(c.expecting(), std::optional<std::string_view>("a \"thing\""));
  EXPECT_TRUE(c.non_exhaustive());
  // `packed` is found although it is the second entry of the `repr` list.
  EXPECT_TRUE(c.is_packed());
  EXPECT_EQ(c.tag().kind, attr::TagType::External);

  // The counterpart without attributes: flags are false, optional parts are null or empty, and
  // rules are None.
  AttrFixture plain("struct S { a: u8 }");
  const attr::Container& p = plain.container();
  EXPECT_FALSE(p.transparent() || p.deny_unknown_fields() || p.is_packed() || p.non_exhaustive());
  EXPECT_TRUE(p.default_value().is_none());
  EXPECT_EQ(p.ser_bound(), nullptr);
  EXPECT_EQ(p.type_from(), nullptr);
  EXPECT_EQ(p.remote(), nullptr);
  EXPECT_EQ(p.custom_tarvo_path(), nullptr);
  EXPECT_FALSE(p.expecting().has_value());
  EXPECT_EQ(p.rename_all_rules().serialize, case_::RenameRule::None);
}

// What counts is the form of the struct, not the number of fields. `S {}` and `S()` accept the
// flag with no fields at all, while the unit form `struct S;` is rejected in the first test.
TEST(AttrContainerTest, DefaultFlagOnStructsWithFields) {
  for (std::string_view src : {"#[tarvo(default)] struct S {}", "#[tarvo(default)] struct S();",
                               "#[tarvo(default)] struct S(u8);"}) {
    AttrFixture f(src);
    EXPECT_TRUE(f.messages().empty()) << src;
    EXPECT_TRUE(f.container().default_value().is_default()) << src;
  }
  AttrFixture f("#[tarvo(default, default = \"f\")] struct S { a: u8 }");
  // The first `default` fills columns 9 to 15, then come a comma and a blank, so the second one
  // starts at column 18, where the message lands.
  EXPECT_EQ(f.messages(), (std::vector<std::string>{"1:18: duplicate tarvo attribute `default`"}));
  // The first value wins: the result stays the flag and does not turn into the path `f`.
  EXPECT_TRUE(f.container().default_value().is_default());
}

// A remote path that is just `Self` is replaced by the item's identifier. Text and span must both
// come from the item, and `r#` has to stay because the path is code, whereas the serialized name
// below drops it.
TEST(AttrContainerTest, RemoteSelfNamesTheItemWithItsRawPrefix) {
  AttrFixture f("#[tarvo(remote = \"Self\")] struct r#Foo { a: u8 }");
  ASSERT_NE(f.container().remote(), nullptr);
  const PathNode& remote = *f.container().remote();
  ASSERT_EQ(remote.segments.size(), 1u);
  EXPECT_EQ(remote.segments.items[0].ident.text, "r#Foo");
  EXPECT_EQ(remote.segments.items[0].ident.span, f.item().ident.span);
  EXPECT_EQ(f.container().name().serialize_name().value, "Foo");

  // Any other path keeps the literal's span on every token.
  AttrFixture g("#[tarvo(remote = \"a::Self\")] struct Foo { a: u8 }");
  ASSERT_NE(g.container().remote(), nullptr);
  // `Self` as the last segment of a longer path is left as written.
  EXPECT_EQ(compact_of(*g.container().remote()), "a::Self");
}

// `packed` counts only as a direct entry of a `repr(...)` list, with or without an argument, and
// several `repr` attributes add up. Inside `align(...)` or as a string value it is ignored.
// `non_exhaustive` must be the bare word, without arguments, value or path prefix.
TEST(AttrContainerTest, StandardAttributesNonExhaustiveAndPacked) {
  struct Row {
    std::string_view source;
    bool packed, non_exhaustive;
  };
  const Row rows[] = {
      {"#[repr(C, packed)] struct S { a: u8 }", true, false},
      {"#[repr(packed(4))] struct S { a: u8 }", true, false},
      {"#[repr(C)] #[repr(packed)] struct S { a: u8 }", true, false},
      {"#[repr(align(8))] struct S { a: u8 }", false, false},
      {"#[repr(align(packed))] struct S { a: u8 }", false, false},
      {"#[repr = \"packed\"] struct S { a: u8 }", false, false},
      {"#[non_exhaustive] struct S { a: u8 }", false, true},
      {"#[non_exhaustive(x)] struct S { a: u8 }", false, false},
      {"#[non_exhaustive = \"x\"] struct S { a: u8 }", false, false},
      {"#[tarvo::non_exhaustive] struct S { a: u8 }", false, false},
  };
  for (const Row& row : rows) {
    AttrFixture f(row.source);
    // Forms that do not match are passed over silently, since these attributes do not belong to
    // `tarvo`.
    EXPECT_TRUE(f.messages().empty()) << row.source;
    EXPECT_EQ(f.container().is_packed(), row.packed) << row.source;
    EXPECT_EQ(f.container().non_exhaustive(), row.non_exhaustive) << row.source;
  }
}

}  // namespace
}  // namespace tarvo
