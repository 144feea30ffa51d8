// Field attributes: every key, defaults of skipped fields, borrowing
// (explicit, through a newtype variant, implicit) and the borrowed-`Cow`
// deserialize functions, names of unnamed fields and renaming.
#include <gtest/gtest.h>

#include "attr_fixture.h"

namespace tarvo {
namespace {

using testing::AttrFixture;
using testing::compact_of;
using testing::ModelFixture;
using testing::run_cases;
using Strings = std::vector<std::string>;

// Texts keep the leading quote mark and come in the set's own order, which need not be source
// order: `Foo<'b, &'a u8>` gives `'a` before `'b`.
Strings lifetime_texts(const attr::LifetimeSet& set) {
  Strings out;
  for (const LifetimeNode& l : set) out.push_back(l.text());
  return out;
}

// Combined keys fill several slots, and a duplicate is named after the slot. `skip` after
// `skip_serializing` therefore complains about `skip_serializing` but points at `skip`, and
// `deserialize_with` clashes with the half that `with` has already set. Unnamed fields are called
// by their index.
TEST(AttrFieldTest, Messages) {
  // Lifetime errors point at the first token of the field, which is its `#[tarvo` attribute, or
  // its type when the `borrow` sits on the variant and the field has no attribute. Two missing
  // lifetimes in `'b + 'c` give two messages at the same place.
  run_cases({
      {"struct S { #[tarvo(borrow)] x: u32 }", {{"#[tarvo", 1, "field `x` has no lifetimes to borrow"}}},
      {"struct S<'a> { #[tarvo(borrow = \"'b + 'c\")] pub x: &'a str }",
       {{"#[tarvo", 1, "field `x` does not have lifetime 'b"}, {"#[tarvo", 1, "field `x` does not have lifetime 'c"}}},
      {"struct S(#[tarvo(borrow)] u8, #[tarvo(borrow)] u16);",
       {{"#[tarvo", 1, "field `0` has no lifetimes to borrow"}, {"#[tarvo", 2, "field `1` has no lifetimes to borrow"}}},
      {"struct S { #[tarvo(skip_serializing, skip)] x: u8 }",
       {{"skip", 2, "duplicate tarvo attribute `skip_serializing`"}}},
      {"struct S { #[tarvo(default, default = \"f\")] x: u8 }", {{"default", 2, "duplicate tarvo attribute `default`"}}},
      {"struct S { #[tarvo(with = \"m\", deserialize_with = \"f\")] x: u8 }",
       {{"deserialize_with", 1, "duplicate tarvo attribute `deserialize_with`"}}},
      {"struct S { #[tarvo(getter = \"a\")] #[tarvo(getter = \"b\")] x: u8 }",
       {{"getter", 2, "duplicate tarvo attribute `getter`"}}},
      {"struct S { #[tarvo(flatten, flatten)] x: u8 }", {{"flatten", 2, "duplicate tarvo attribute `flatten`"}}},
      {"struct S { #[tarvo(skip_serializing_if = \"a\", skip_serializing_if = \"b\")] x: u8 }",
       {{"skip_serializing_if", 2, "duplicate tarvo attribute `skip_serializing_if`"}}},
      {"struct S { #[tarvo(other, skip)] x: u8 }", {{"other", 1, "unknown tarvo field attribute `other`"}}},
      {"struct S { #[tarvo(crate::x)] x: u8 }", {{"crate", 1, "unknown tarvo field attribute `crate::x`"}}},
      // The variant's `borrow` is stored first, keyed by the variant's key.
      {"enum E<'a> { #[tarvo(borrow)] A(#[tarvo(borrow)] &'a str) }",
       {{"borrow", 2, "duplicate tarvo attribute `borrow`"}}},
      {"enum E<'a> { #[tarvo(borrow = \"'b\")] A(&'a str) }",
       {{"&'a", 1, "field `0` does not have lifetime 'b"}}},
      {"enum E { #[tarvo(borrow)] A(u8) }", {{"u8", 1, "field `0` has no lifetimes to borrow"}}},
  });

  // Lifetime messages span the whole field: attributes, visibility, name, type.
  AttrFixture f("struct S<'a> {\n  #[tarvo(borrow = \"'b\")]\n  pub x: &'a str,\n}");
  EXPECT_EQ(f.ranges(), (Strings{"2:3-3:14"}));
}

// Three fields cover the keys between them, and the first one spreads its keys over two attributes
// that must be merged.
TEST(AttrFieldTest, Values) {
  AttrFixture f(
      "struct S<T> {\n"
      "  #[tarvo(rename = \"n\", alias = \"b\", alias = \"a\", skip_serializing_if = \"Option::is_none\")]\n"
      "  #[tarvo(serialize_with = \"ser\", deserialize_with = \"de\", bound = \"T: X\", getter = \"S::get\")]\n"
      "  x: T,\n"
      "  #[tarvo(flatten, default = \"make\", skip_deserializing)] y: u8,\n"
      "  #[tarvo(with = \"w\")] r#z: u8,\n"
      "}");
  // As in the container test, the index is evaluated only on failure, when a message exists.
  EXPECT_TRUE(f.messages().empty()) << f.messages()[0];
  const attr::Field& x = f.field(0);
  EXPECT_EQ(x.name().serialize_name().value, "n");
  EXPECT_EQ(x.name().deserialize_name().value, "n");
  Strings aliases;
  // The names are collected in the order the field hands them out. The result below is sorted by
  // text, although the source has `b` before `a`, and holds the deserialize name `n` as well.
  for (const name::Name& n : x.aliases()) aliases.push_back(n.value);
  // Before renaming the aliases hold only the extra names, in text order.
  EXPECT_EQ(aliases, (Strings{"a", "b", "n"}));
  EXPECT_EQ(compact_of(*x.skip_serializing_if()), "Option::is_none");
  EXPECT_EQ(compact_of(*x.serialize_with()), "ser");
  EXPECT_EQ(compact_of(*x.deserialize_with()), "de");
  // A plain `bound` string sets both sides, so neither may be null.
  ASSERT_NE(x.ser_bound(), nullptr);
  ASSERT_NE(x.de_bound(), nullptr);
  EXPECT_EQ(compact_of(*x.getter()), "S::get");
  EXPECT_FALSE(x.flatten() || x.skip_serializing() || x.skip_deserializing() || x.transparent());
  EXPECT_TRUE(x.default_value().is_none());
  EXPECT_TRUE(x.borrowed_lifetimes().empty());

  const attr::Field& y = f.field(1);
  EXPECT_TRUE(y.flatten());
  EXPECT_TRUE(y.skip_deserializing());
  // The explicit path survives `skip_deserializing`, which would otherwise bring in its own
  // default.
  ASSERT_TRUE(y.default_value().is_path());
  EXPECT_EQ(compact_of(*y.default_value().path()), "make");

  const attr::Field& z = f.field(2);
  EXPECT_EQ(z.name().serialize_name().value, "z");
  // `with` names a module, and the two functions are derived from it by appending `::serialize`
  // and `::deserialize`.
  EXPECT_EQ(compact_of(*z.serialize_with()), "w::serialize");
  EXPECT_EQ(compact_of(*z.deserialize_with()), "w::deserialize");
}

// A field that is not deserialized still needs a value, so `skip` and `skip_deserializing` turn a
// missing default into Default. An explicit path is kept. When the container has a default the
// field stays None, unless it asks for its own. `skip_serializing` alone changes nothing, as the
// field is still read from the input.
TEST(AttrFieldTest, DefaultsOfSkippedFields) {
  struct Row {
    std::string_view source;
    attr::Default::Kind kind;
  };
  const Row rows[] = {
      {"struct S { #[tarvo(skip)] x: u8 }", attr::Default::Kind::Default},
      {"struct S { #[tarvo(skip_deserializing)] x: u8 }", attr::Default::Kind::Default},
      {"struct S { #[tarvo(skip_serializing)] x: u8 }", attr::Default::Kind::None},
      {"struct S { #[tarvo(skip_deserializing, default = \"f\")] x: u8 }", attr::Default::Kind::Path},
      {"#[tarvo(default)] struct S { #[tarvo(skip)] x: u8 }", attr::Default::Kind::None},
      {"#[tarvo(default = \"f\")] struct S { #[tarvo(skip)] x: u8 }", attr::Default::Kind::None},
      {"#[tarvo(default)] struct S { #[tarvo(default)] x: u8 }", attr::Default::Kind::Default},
      {"enum E { A(#[tarvo(skip)] u8) }", attr::Default::Kind::Default},
  };
  for (const Row& row : rows) {
    AttrFixture f(row.source);
    EXPECT_TRUE(f.messages().empty()) << row.source;
    // Enum rows put the field under test first in the first variant, struct rows first in the
    // struct.
    const attr::Field& field = f.item().body.kind == ItemBody::Kind::Enum ? f.variant_field(0, 0) : f.field(0);
    EXPECT_EQ(field.default_value().kind, row.kind) << row.source;
  }
  AttrFixture skip("struct S { #[tarvo(skip)] x: u8 }");
  // `skip` is shorthand for both directions.
  EXPECT_TRUE(skip.field(0).skip_serializing() && skip.field(0).skip_deserializing());
}

// Without `borrow`, lifetimes are taken from a shared reference or from one directly inside a
// single `Option`. A `&mut`, a tuple, a nested `Option`, a `Cow` or a macro type gives none. With
// `borrow`, the lifetimes found anywhere in the type are collected, even among macro tokens, and
// `borrow = "'b"` narrows them to those named.
TEST(AttrFieldTest, BorrowedLifetimesAndCowFunctions) {
  struct Row {
    std::string_view source;
    Strings lifetimes;
    // A borrowed `Cow` of `str` or `[u8]` gets a matching private function, also when `Cow` is
    // written with its full path. A function given through `deserialize_with` or `with` takes
    // precedence, whether it stands before or after `borrow` in the list.
    std::string_view deserialize_with;  // empty: none
  };
  const Row rows[] = {
      {"struct S<'a> { x: &'a str }", {"'a"}, ""},
      {"struct S { x: &'static str }", {"'static"}, ""},
      {"struct S<'a> { x: &'a mut str }", {}, ""},
      {"struct S<'a> { x: Option<&'a [u8]> }", {"'a"}, ""},
      {"struct S<'a> { x: Option<Option<&'a str>> }", {}, ""},
      {"struct S<'a> { x: (&'a str, u8) }", {}, ""},
      {"struct S<'a> { #[tarvo(borrow)] x: (&'a str, u8) }", {"'a"}, ""},
      {"struct S<'a> { x: Cow<'a, str> }", {}, ""},
      {"struct S<'a> { #[tarvo(borrow)] x: Cow<'a, str> }", {"'a"}, "_tarvo::__private229::de::borrow_cow_str"},
      {"struct S<'a> { #[tarvo(borrow)] x: std::borrow::Cow<'a, [u8]> }",
       {"'a"},
       "_tarvo::__private229::de::borrow_cow_bytes"},
      {"struct S<'a> { #[tarvo(borrow, deserialize_with = \"f\")] x: Cow<'a, str> }", {"'a"}, "f"},
      {"struct S<'a> { #[tarvo(with = \"m\", borrow)] x: Cow<'a, str> }", {"'a"}, "m::deserialize"},
      {"struct S<'a, 'b> { #[tarvo(borrow = \"'b\")] x: Cow<'b, str>, y: &'a str }",
       {"'b"},
       "_tarvo::__private229::de::borrow_cow_str"},
      {"struct S<'a, 'b> { #[tarvo(borrow)] x: Foo<'b, &'a u8> }", {"'a", "'b"}, ""},
      {"struct S<'a> { x: m!(&'a str) }", {}, ""},
      {"struct S<'a> { #[tarvo(borrow)] x: m!(&'a str) }", {"'a"}, ""},
      {"enum E<'a> { #[tarvo(borrow)] A(Cow<'a, str>) }", {"'a"}, "_tarvo::__private229::de::borrow_cow_str"},
      {"enum E<'a, 'b> { #[tarvo(borrow = \"'b\")] A(Foo<'a, 'b>) }", {"'b"}, ""},
  };
  for (const Row& row : rows) {
    AttrFixture f(row.source);
    EXPECT_TRUE(f.messages().empty()) << row.source;
    const attr::Field& field = f.item().body.kind == ItemBody::Kind::Enum ? f.variant_field(0, 0) : f.field(0);
    EXPECT_EQ(lifetime_texts(field.borrowed_lifetimes()), row.lifetimes) << row.source;
    if (row.deserialize_with.empty()) {
      EXPECT_EQ(field.deserialize_with(), nullptr) << row.source;
    } else {
      // A null here ends the whole test, so the rows after it are not run, but the dereference
      // below is protected.
      ASSERT_NE(field.deserialize_with(), nullptr) << row.source;
      EXPECT_EQ(compact_of(*field.deserialize_with()), row.deserialize_with) << row.source;
    }
  }

  // `borrow = "'b"` on a field without that lifetime still borrows `'b`.
  AttrFixture f("struct S<'a> { #[tarvo(borrow = \"'b\")] x: &'a str }");
  // The input also draws a message, which the first test covers. The set follows the attribute,
  // not the type, so `'a` is absent.
  EXPECT_EQ(lifetime_texts(f.field(0).borrowed_lifetimes()), (Strings{"'b"}));
  // The private element is the one handed in, at its own span; the rest at the call site.
  AttrFixture cow("struct S<'a> { #[tarvo(borrow)] x: Cow<'a, str> }");
  for (const TokenTree& t : to_token_seq(*cow.field(0).deserialize_with())) EXPECT_TRUE(t.span().is_call_site());
}

// An unnamed field takes its index as its name, and with no identifier to point at, the name
// carries the call-site span. The second half uses a model, because the container's `rename_all`
// shows up in the field names there.
TEST(AttrFieldTest, NamesOfUnnamedFieldsAndRenaming) {
  AttrFixture f("struct S(u8, #[tarvo(skip)] u16);");
  EXPECT_EQ(f.field(1).name().serialize_name().value, "1");
  EXPECT_EQ(f.field(1).name().deserialize_name().value, "1");
  EXPECT_TRUE(f.field(1).name().serialize_name().span.is_call_site());

  ModelFixture m(
      "#[tarvo(rename_all = \"camelCase\")]\n"
      "struct S {\n"
      "  #[tarvo(rename(serialize = \"s\"))] some_field: u8,\n"
      "  #[tarvo(alias = \"other_name\")] r#long_name: u8,\n"
      "}");
  // The model is asserted first, since the lines below reach into its fields.
  ASSERT_TRUE(m.has_model());
  EXPECT_TRUE(m.messages().empty()) << m.messages()[0];
  const attr::Field& a = m.model().data.fields[0].attrs;
  EXPECT_EQ(a.name().serialize_name().value, "s");
  // Just the serialize side was renamed explicitly, so the container rule still applies to the
  // other: `some_field` becomes `someField`.
  EXPECT_EQ(a.name().deserialize_name().value, "someField");
  const attr::Field& b = m.model().data.fields[1].attrs;
  // The `r#` prefix is removed before the rule is applied, so `r#long_name` gives `longName`.
  EXPECT_EQ(b.name().serialize_name().value, "longName");
  Strings aliases;
  for (const name::Name& n : b.aliases()) aliases.push_back(n.value);
  // The rule changes the field's own name but not the alias, which stays `other_name`. The list
  // holds the renamed `longName` and no leftover `long_name`.
  EXPECT_EQ(aliases, (Strings{"longName", "other_name"}));
}

}  // namespace
}  // namespace tarvo
