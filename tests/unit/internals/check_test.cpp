// The validation checks: every message, where it lands, and the order in
// which the checks record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internals/check.h"
#include "model_fixture.h"

namespace tarvo {
namespace {

using testing::ModelFixture;
using testing::msg;
using Messages = std::vector<std::string>;

// One item, one derive, and what the checks record: each expected message
// names the text its range starts at.
struct Case {
  // Text of the item under test. It is only a view, which works because the cases below pass
  // string literals. The needles in `expected` are searched for in this same text, so positions
  // follow from it and no column has to be counted by hand.
  std::string_view source;
  Derive derive;
  // A needle stands for its first occurrence in `source`, so it has to be long enough to skip
  // earlier look-alikes. The pairs are in recording order, and an empty list means that the item
  // must give no message at all.
  std::vector<std::pair<std::string_view, std::string_view>> expected;  // (needle, text)
};

// Compares the whole message list per case, so a missing, additional or reordered message fails
// just like a wrong text. The expectation is non-fatal: the remaining cases still run, and the
// printed source tells which one failed.
void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    ModelFixture f(c.source, c.derive);
    Messages expected;
    // `msg` turns the pair into the fixture's "line:column: text" form. In the first case of
    // DefaultOnTupleStructs, "u16" starts at column 32, so the expected string begins with "1:32:
    // field must have".
    for (const auto& [needle, text] : c.expected) expected.push_back(msg(c.source, needle, text));
    EXPECT_EQ(f.messages(), expected) << c.source;
  }
}

constexpr Derive Ser = Derive::Serialize;
constexpr Derive De = Derive::Deserialize;

// Once an unnamed field has a default, later ones need one too, and the message names the
// zero-based index of the first field that had it. In the first case both `u16` and `u64` point
// back to field 0, with the skipped `u32` between them changing nothing. A default on the
// container lifts the rule, named fields are exempt, and the rule holds under the Serialize derive
// as well.
TEST(CheckTest, DefaultOnTupleStructs) {
  constexpr std::string_view m = "field must have #[tarvo(default)] because previous field 0 has #[tarvo(default)]";
  run_cases({
      {"struct S(#[tarvo(default)] u8, u16, #[tarvo(skip_deserializing)] u32, u64);", De,
       {{"u16", m}, {"u64", m}}},
      {"#[tarvo(default)] struct S(#[tarvo(default)] u8, u16);", De, {}},
      // Skipped fields get a default of their own and are passed over.
      {"struct S(#[tarvo(skip_deserializing)] u8, u16);", De, {}},
      {"struct S(u8, #[tarvo(default = \"f\")] u16, u32);", Ser,
       {{"u32", "field must have #[tarvo(default)] because previous field 1 has #[tarvo(default)]"}}},
      {"struct S(#[tarvo(default)] u8);", De, {}},
      {"struct S { #[tarvo(default)] a: u8, b: u8 }", De, {}},
  });
}

// The error needs two things together: the item declares generics of its own, and the last segment
// of the remote path carries arguments. Lifetimes and const parameters count as generics, and
// empty `<>` or parenthesised arguments count as arguments. `R<u8>::Q` passes because its
// arguments sit on an earlier segment, and `R<u8>` passes on an item without parameters.
TEST(CheckTest, RemoteGenerics) {
  constexpr std::string_view m = "remove generic parameters from this path";
  // The needles include the quotes, since the range starts at the opening quote of the attribute's
  // string literal and not at the path inside it.
  run_cases({
      {"#[tarvo(remote = \"R<T>\")] struct S<T> { a: T }", Ser, {{"\"R<T>\"", m}}},
      {"#[tarvo(remote = \"a::R<>\")] struct S<'a> { a: &'a u8 }", Ser, {{"\"a::R<>\"", m}}},
      {"#[tarvo(remote = \"R(u8)\")] struct S<const N: usize> { a: [u8; N] }", Ser, {{"\"R(u8)\"", m}}},
      {"#[tarvo(remote = \"R\")] struct S<T> { a: T }", Ser, {}},
      {"#[tarvo(remote = \"R<u8>::Q\")] struct S<T> { a: T }", Ser, {}},
      {"#[tarvo(remote = \"R<u8>\")] struct S { a: u8 }", Ser, {}},
  });
}

// The message is about the item, not the field: two getters still give a single message, placed
// where the item starts. That start includes outer attributes, which is why the struct case
// expects `#[derive` and not `struct`. A remote struct may use getters freely.
TEST(CheckTest, Getters) {
  run_cases({
      {"enum E { A { #[tarvo(getter = \"g\")] a: u8 }, B(#[tarvo(getter = \"h\")] u8) }", Ser,
       {{"enum", "#[tarvo(getter = \"...\")] is not allowed in an enum"}}},
      {"#[derive(X)] struct S { #[tarvo(getter = \"g\")] a: u8, #[tarvo(getter = \"h\")] b: u8 }", De,
       {{"#[derive", "#[tarvo(getter = \"...\")] can only be used in structs that have #[tarvo(remote = \"...\")]"}}},
      {"#[tarvo(remote = \"R\")] struct S { #[tarvo(getter = \"g\")] a: u8 }", Ser, {}},
  });
}

// Unlike getters, flatten is reported per field, at the field's own attribute. One unnamed field
// makes a newtype and several make a tuple, and variants are judged by the same rule with the same
// wording, which says "structs" even inside an enum.
TEST(CheckTest, Flatten) {
  // The tails of the needles tell equal attributes apart. In the enum case, "u8)" first matches in
  // `A`, while "u8) }" can only match in `C`, because the parenthesis of `A` is followed by a
  // comma.
  run_cases({
      {"struct S(#[tarvo(flatten)] u8, #[tarvo(flatten)] u8);", Ser,
       {{"#[tarvo(flatten)] u8,", "#[tarvo(flatten)] cannot be used on tuple structs"},
        {"#[tarvo(flatten)] u8)", "#[tarvo(flatten)] cannot be used on tuple structs"}}},
      {"struct S(#[tarvo(flatten)] u8);", De, {{"#[tarvo", "#[tarvo(flatten)] cannot be used on newtype structs"}}},
      {"enum E { A(#[tarvo(flatten)] u8), B { #[tarvo(flatten)] b: u8 }, C(u8, #[tarvo(flatten)] u8) }", Ser,
       {{"#[tarvo(flatten)] u8)", "#[tarvo(flatten)] cannot be used on newtype structs"},
        {"#[tarvo(flatten)] u8) }", "#[tarvo(flatten)] cannot be used on tuple structs"}}},
      {"struct S { #[tarvo(flatten)] a: u8 }", Ser, {}},
  });
}

// The cases also fix which message wins when several could apply. On an untagged enum, `other` is
// rejected as such before the variant's shape matters, and a non-unit `other` variant that is also
// not the last gets just the unit message. A field identifier may end in a newtype variant, but
// the same variant earlier is told to move last. A variant identifier accepts neither that newtype
// nor `other`.
TEST(CheckTest, IdentifiersAndOther) {
  // Where the enum has an attribute too, the needle is the longer "#[tarvo(other", because a plain
  // "#[tarvo" would match the container's attribute first.
  run_cases({
      {"enum E { #[tarvo(other)] A(u8), B }", De, {{"#[tarvo", "#[tarvo(other)] must be on a unit variant"}}},
      {"enum E { #[tarvo(other)] A, B }", De, {{"#[tarvo", "#[tarvo(other)] must be on the last variant"}}},
      {"enum E { A, #[tarvo(other)] B }", De, {}},
      {"#[tarvo(untagged)] enum E { A, #[tarvo(other)] B(u8) }", De,
       {{"#[tarvo(other", "#[tarvo(other)] cannot appear on untagged enum"}}},
      {"#[tarvo(untagged)] enum E { A, #[tarvo(other)] B }", De,
       {{"#[tarvo(other", "#[tarvo(other)] cannot appear on untagged enum"}}},
      {"#[tarvo(field_identifier)] enum F { A, Other(String) }", De, {}},
      {"#[tarvo(field_identifier)] enum F { Other(String), A }", De, {{"Other", "`Other` must be the last variant"}}},
      {"#[tarvo(field_identifier)] enum F { A { x: u8 }, B(u8, u8), C }", De,
       {{"A {", "#[tarvo(field_identifier)] may only contain unit variants"},
        {"B(", "#[tarvo(field_identifier)] may only contain unit variants"}}},
      {"#[tarvo(field_identifier)] enum F { A, #[tarvo(other)] B }", De, {}},
      {"#[tarvo(variant_identifier)] enum V { A, Other(String) }", De,
       {{"Other", "#[tarvo(variant_identifier)] may only contain unit variants"}}},
      {"#[tarvo(variant_identifier)] enum V { A, #[tarvo(other)] B }", De,
       {{"#[tarvo(other", "#[tarvo(other)] may not be used on a variant identifier"}}},
      // Every variant is judged, also after an earlier one was rejected.
      {"enum E { #[tarvo(other)] A(u8), #[tarvo(other)] B, C }", De,
       {{"#[tarvo(other)] A", "#[tarvo(other)] must be on a unit variant"},
        {"#[tarvo(other)] B", "#[tarvo(other)] must be on the last variant"}}},
  });
}

// Both halves are checked whichever derive is asked for: the third case runs under Serialize and
// still expects the deserialize conflicts. The serialize half comes first, and within it the
// variant's own skip precedes the field's skip, which precedes `skip_serializing_if`. Fields are
// named `a` in backticks or by zero-based index as #1. A skip without a matching function is no
// conflict.
TEST(CheckTest, VariantWithFunctionsAgainstSkippedParts) {
  // The conflicts of one variant are separate messages that share one position, the start of the
  // variant, even when the cause is an attribute on a field. That is why one needle repeats in the
  // third case.
  run_cases({
      {"enum E { #[tarvo(serialize_with = \"f\")] V(#[tarvo(skip_serializing)] u8) }", Ser,
       {{"#[tarvo(serialize_with",
         "variant `V` cannot have both #[tarvo(serialize_with)] and a field #0 marked with "
         "#[tarvo(skip_serializing)]"}}},
      {"enum E { #[tarvo(serialize_with = \"f\")] V { #[tarvo(skip_serializing)] a: u8 } }", Ser,
       {{"#[tarvo(serialize_with",
         "variant `V` cannot have both #[tarvo(serialize_with)] and a field `a` marked with "
         "#[tarvo(skip_serializing)]"}}},
      {"enum E { A, #[tarvo(serialize_with = \"f\", skip_serializing, deserialize_with = \"g\", skip_deserializing)] "
       "V(u8, #[tarvo(skip_serializing, skip_serializing_if = \"p\", skip_deserializing)] u8) }",
       Ser,
       {{"#[tarvo(serialize_with", "variant `V` cannot have both #[tarvo(serialize_with)] and #[tarvo(skip_serializing)]"},
        {"#[tarvo(serialize_with",
         "variant `V` cannot have both #[tarvo(serialize_with)] and a field #1 marked with "
         "#[tarvo(skip_serializing)]"},
        {"#[tarvo(serialize_with",
         "variant `V` cannot have both #[tarvo(serialize_with)] and a field #1 marked with "
         "#[tarvo(skip_serializing_if)]"},
        {"#[tarvo(serialize_with",
         "variant `V` cannot have both #[tarvo(deserialize_with)] and #[tarvo(skip_deserializing)]"},
        {"#[tarvo(serialize_with",
         "variant `V` cannot have both #[tarvo(deserialize_with)] and a field #1 marked with "
         "#[tarvo(skip_deserializing)]"}}},
      // `with` sets both functions.
      {"enum E { #[tarvo(with = \"m\")] V { #[tarvo(skip)] a: u8 } }", De,
       {{"#[tarvo(with",
         "variant `V` cannot have both #[tarvo(serialize_with)] and a field `a` marked with "
         "#[tarvo(skip_serializing)]"},
        {"#[tarvo(with",
         "variant `V` cannot have both #[tarvo(deserialize_with)] and a field `a` marked with "
         "#[tarvo(skip_deserializing)]"}}},
      {"enum E { #[tarvo(skip_serializing)] V(#[tarvo(skip)] u8) }", Ser, {}},
  });
}

// The message lands on the enum and comes once, however many fields clash: the first case has two
// clashing variants and expects one message. Skipped and untagged variants are left out. Aliases
// count as deserialize names, so they clash even under the Serialize derive, but drop out when the
// field or its variant skips deserializing.
TEST(CheckTest, InternalTagAgainstFieldNames) {
  // The source has to write `r#type`, as `type` is a keyword, but the name compared with the tag
  // has no `r#` prefix.
  constexpr std::string_view m = "variant field name `type` conflicts with internal tag";
  run_cases({
      {"#[tarvo(tag = \"type\")] enum E { A { r#type: u8, b: u8 }, B { r#type: u8 } }", Ser, {{"#[tarvo(tag", m}}},
      {"#[tarvo(tag = \"type\")] enum E { #[tarvo(skip)] A { r#type: u8 }, #[tarvo(untagged)] B { r#type: u8 } }", Ser,
       {}},
      {"#[tarvo(tag = \"type\")] enum E { A { #[tarvo(alias = \"type\")] kind: u8 } }", Ser, {{"#[tarvo(tag", m}}},
      {"#[tarvo(tag = \"type\")] enum E { A { #[tarvo(alias = \"type\", skip_deserializing)] kind: u8 } }", Ser, {}},
      {"#[tarvo(tag = \"type\")] enum E { #[tarvo(skip_deserializing)] A { #[tarvo(alias = \"type\")] kind: u8 } }",
       Ser, {}},
      // Only the serialize name counts on that side: a skipped field's
      // deserialize name still conflicts.
      {"#[tarvo(tag = \"type\")] enum E { A { #[tarvo(skip_serializing)] r#type: u8 } }", Ser, {{"#[tarvo(tag", m}}},
      {"#[tarvo(tag = \"type\")] enum E { A { #[tarvo(rename(serialize = \"type\"), skip_deserializing)] k: u8 } }",
       Ser, {{"#[tarvo(tag", m}}},
      // Names are compared after the rename rules; tuple variants are not visited.
      {"#[tarvo(tag = \"TYPE\", rename_all_fields = \"UPPERCASE\")] enum E { A { r#type: u8 } }", Ser,
       {{"#[tarvo(tag", "variant field name `TYPE` conflicts with internal tag"}}},
      {"#[tarvo(tag = \"type\")] enum E { A(u8), B { kind: u8 } }", Ser, {}},
  });
}

// Both conflicts are found on the container's attributes alone and are placed at the start of the
// item. The tag and content names clash only when they are equal, so `t` with `c` passes.
TEST(CheckTest, AdjacentTagAgainstContentAndFromTryFrom) {
  run_cases({
      {"#[tarvo(tag = \"t\", content = \"t\")] enum E { A }", Ser,
       {{"#[tarvo", "enum tags `t` for type and content conflict with each other"}}},
      {"#[tarvo(tag = \"t\", content = \"c\")] enum E { A }", Ser, {}},
      {"#[tarvo(from = \"A\", try_from = \"B\")] struct S;", De,
       {{"#[tarvo", "#[tarvo(from = \"...\")] and #[tarvo(try_from = \"...\")] conflict with each other"}}},
  });
}

// What counts as a transparent field depends on the derive, and so does the wording when none is
// left. Serialize rules out skipped fields, while Deserialize also rules out defaulted ones and
// `PhantomData`. That is why the same struct `S { a }` appears twice with different texts.
TEST(CheckTest, TransparentMessages) {
  // The needle "#" is simply the first character of the item. The last case writes `into` before
  // `try_from` but expects them the other way round, because messages follow the order of the
  // checks and not that of the source.
  run_cases({
      {"#[tarvo(transparent)] enum E { A }", Ser, {{"#", "#[tarvo(transparent)] is not allowed on an enum"}}},
      {"#[tarvo(transparent)] struct S;", Ser, {{"#", "#[tarvo(transparent)] is not allowed on a unit struct"}}},
      {"#[tarvo(transparent)] struct S(u8, #[tarvo(default)] u8);", Ser,
       {{"#", "#[tarvo(transparent)] requires struct to have at most one transparent field"}}},
      {"#[tarvo(transparent)] struct S { #[tarvo(skip)] a: u8 }", Ser,
       {{"#", "#[tarvo(transparent)] requires at least one field that is not skipped"}}},
      {"#[tarvo(transparent)] struct S { #[tarvo(skip)] a: u8 }", De,
       {{"#", "#[tarvo(transparent)] requires at least one field that is neither skipped nor has a default"}}},
      {"#[tarvo(transparent)] struct S(PhantomData<u8>);", De,
       {{"#", "#[tarvo(transparent)] requires at least one field that is neither skipped nor has a default"}}},
      {"#[tarvo(transparent, into = \"A\", try_from = \"B\")] enum E { A }", Ser,
       {{"#", "#[tarvo(transparent)] is not allowed with #[tarvo(try_from = \"...\")]"},
        {"#", "#[tarvo(transparent)] is not allowed with #[tarvo(into = \"...\")]"},
        {"#", "#[tarvo(transparent)] is not allowed on an enum"}}},
  });
}

// Which field a transparent container is marked on, by derive.
int marked_field(std::string_view source, Derive derive) {
  // Returns the zero-based index of the marked field, -1 if the model has no marked field, and -2
  // if there is no model. Recorded errors alone do not lead to -2, as a rejected item can still
  // have a model.
  ModelFixture f(source, derive);
  if (!f.has_model()) return -2;
  int marked = -1;
  for (size_t i = 0; i < f.model().data.fields.size(); ++i) {
    if (f.model().data.fields[i].attrs.transparent()) {
      // The loop goes on after a hit so that a second mark is noticed too. With two marks the test
      // fails here and the later index is returned.
      EXPECT_EQ(marked, -1) << "two fields marked: " << source;
      marked = static_cast<int>(i);
    }
  }
  return marked;
}

// Pairs of equal sources with different derives show that the choice is made per derive. A
// `PhantomData` field is passed over when a real field is present, also when it is written with
// its full path.
TEST(CheckTest, TransparentMarksItsField) {
  EXPECT_EQ(marked_field("#[tarvo(transparent)] struct S(u8, PhantomData<u8>);", Ser), 0);
  EXPECT_EQ(marked_field("#[tarvo(transparent)] struct S(u8, PhantomData<u8>);", De), 0);
  EXPECT_EQ(marked_field("#[tarvo(transparent)] struct S(::core::marker::PhantomData<u8>, u8);", De), 1);
  EXPECT_EQ(marked_field("#[tarvo(transparent)] struct S(u8, #[tarvo(default)] u8);", De), 0);
  // Serialize does not rule out a defaulted field, so two candidates remain, the error is recorded
  // and neither gets the mark. Under Deserialize, the line above, the default rules out the second
  // field and leaves index 0.
  EXPECT_EQ(marked_field("#[tarvo(transparent)] struct S(u8, #[tarvo(default)] u8);", Ser), -1);
  EXPECT_EQ(marked_field("#[tarvo(transparent)] struct S { #[tarvo(skip_serializing)] a: u8, b: u16 }", Ser), 1);
  // `skip_serializing` removes `a` only for Serialize, which leaves `b` at index 1. For
  // Deserialize both fields remain candidates, so nothing is marked.
  EXPECT_EQ(marked_field("#[tarvo(transparent)] struct S { #[tarvo(skip_serializing)] a: u8, b: u16 }", De), -1);

  ModelFixture with_from("#[tarvo(transparent, from = \"T\")] struct S(u8);", De);
  EXPECT_EQ(with_from.messages(),
            Messages{"1:1: #[tarvo(transparent)] is not allowed with #[tarvo(from = \"...\")]"});
  // The conflict with `from` is recorded but does not end the check: the field is still found and
  // marked. An early return after that message would break this.
  EXPECT_TRUE(with_from.model().data.fields[0].attrs.transparent());
}

// One item that breaks many rules at once, to fix the order between the checks: getter, flatten,
// other, tags, transparent, then from against try_from. Moving a check in the sequence changes
// what users see and fails here.
TEST(CheckTest, ChecksRecordInTheirOrder) {
  constexpr std::string_view src =
      "#[tarvo(transparent, from = \"A\", try_from = \"B\", tag = \"k\", content = \"k\")]\n"
      "enum E {\n"
      "    #[tarvo(other)] A(#[tarvo(flatten)] u8),\n"
      "    B { #[tarvo(getter = \"g\")] x: u8 },\n"
      "}";
  ModelFixture f(src, Derive::Deserialize);
  // The list is not sorted by position: 3:23, the flattened field, comes before 3:5, the variant
  // that holds it. Variant `A` is also not the last one, yet it gets just the unit message.
  EXPECT_EQ(f.messages(), (Messages{
                              "1:1: #[tarvo(getter = \"...\")] is not allowed in an enum",
                              "3:23: #[tarvo(flatten)] cannot be used on newtype structs",
                              "3:5: #[tarvo(other)] must be on a unit variant",
                              "1:1: enum tags `k` for type and content conflict with each other",
                              "1:1: #[tarvo(transparent)] is not allowed with #[tarvo(from = \"...\")]",
                              "1:1: #[tarvo(transparent)] is not allowed with #[tarvo(try_from = \"...\")]",
                              "1:1: #[tarvo(transparent)] is not allowed on an enum",
                              "1:1: #[tarvo(from = \"...\")] and #[tarvo(try_from = \"...\")] conflict with each other",
                          }));
  // An error spanning the item runs to its closing brace.
  EXPECT_EQ(f.ranges().front(), "1:1-5:2");
}

// A member is either an identifier or an index. Names go in backticks and keep their `r#` prefix,
// unlike the names compared with a tag, and an index gets a leading `#`. The spans stay empty
// because only the text is looked at.
TEST(CheckTest, MemberMessage) {
  MemberNode named{IdentToken("a", {}), {}};
  MemberNode raw{IdentToken("r#type", {}), {}};
  MemberNode unnamed{uint32_t{12}, {}};
  EXPECT_EQ(check::member_message(named), "`a`");
  EXPECT_EQ(check::member_message(raw), "`r#type`");
  EXPECT_EQ(check::member_message(unnamed), "#12");
}

}  // namespace
}  // namespace tarvo
