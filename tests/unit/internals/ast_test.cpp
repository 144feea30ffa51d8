// Model construction: styles, members, rename rules top-down, untagged
// placement, the union rejection and the order of all recorded messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "internals/ast.h"
#include "model_fixture.h"
#include "syntax/text.h"

namespace tarvo {
namespace {

using testing::ModelFixture;
using testing::msg;
using Messages = std::vector<std::string>;

// Style depends on the delimiter and, for parentheses, on the field count: exactly one field is
// Newtype, while none or several are Tuple. Braces give Struct even when empty, and no list at all
// gives Unit.
TEST(AstTest, StylesOfStructsAndVariants) {
  const std::vector<std::pair<std::string_view, ast::Style>> structs = {
      {"struct S;", ast::Style::Unit},       {"struct S();", ast::Style::Tuple},
      {"struct S(u8);", ast::Style::Newtype}, {"struct S(u8, u8);", ast::Style::Tuple},
      {"struct S {}", ast::Style::Struct},   {"struct S { a: u8 }", ast::Style::Struct},
  };
  for (const auto& [src, style] : structs) {
    ModelFixture f(src);
    ASSERT_TRUE(f.has_model()) << src;
    EXPECT_TRUE(f.model().data.is_struct());
    EXPECT_EQ(f.model().data.style, style) << src;
  }

  // The discriminant on `G` has no influence on its style.
  ModelFixture e("enum E { A, B(), C(u8), D(u8, u8), F {}, G { a: u8 } = 3 }");
  ASSERT_TRUE(e.has_model());
  ASSERT_TRUE(e.model().data.is_enum());
  const auto& vs = e.model().data.variants;
  ASSERT_EQ(vs.size(), 6u);
  const ast::Style expected[] = {ast::Style::Unit,  ast::Style::Tuple,  ast::Style::Newtype,
                                 ast::Style::Tuple, ast::Style::Struct, ast::Style::Struct};
  for (size_t i = 0; i < vs.size(); ++i) EXPECT_EQ(vs[i].style, expected[i]) << vs[i].ident.text;
  EXPECT_TRUE(vs[0].fields.empty());
  EXPECT_EQ(vs[3].fields.size(), 2u);
  EXPECT_EQ(vs[5].ident.text, "G");
  // Compares addresses, not contents: the variant points into the parsed item.
  EXPECT_EQ(vs[5].parsed, &e.item().body.variants.items[5]);
}

// The model keeps pointers into the item instead of copies, so the item has to stay alive and in
// place as long as the model is used.
TEST(AstTest, ContainerBorrowsTheItem) {
  ModelFixture f("struct r#Node<'a, T> { r#type: &'a T, next: Option<Box<Self>> }");
  ASSERT_TRUE(f.has_model());
  const ast::Container& c = f.model();
  EXPECT_EQ(c.ident.text, "r#Node");
  // The identifier keeps its `r#` prefix because generated code needs it, but the name used in
  // data is without it.
  EXPECT_EQ(c.attrs.name().serialize_name().value, "Node");
  EXPECT_EQ(c.parsed, &f.item());
  EXPECT_EQ(c.generics, &f.item().generics);
  ASSERT_EQ(c.data.fields.size(), 2u);
  const ast::Field& first = c.data.fields[0];
  ASSERT_TRUE(first.member.is_named());
  EXPECT_EQ(first.member.name()->text, "r#type");
  EXPECT_EQ(first.attrs.name().serialize_name().value, "type");
  EXPECT_EQ(first.parsed, &f.item().body.fields.fields.items[0]);
  EXPECT_EQ(first.ty, &f.item().body.fields.fields.items[0].type);
  // The model sees the rewritten field type.
  EXPECT_EQ(testing::printed(*c.data.fields[1].ty), testing::normal("Option<Box<r#Node<'a, T>>>"));
}

// A position has no token in the source to take a span from, so it gets the call site. A rename
// changes the name in data and leaves the member itself a position.
TEST(AstTest, UnnamedMembersArePositionsAtTheCallSite) {
  ModelFixture f("enum E { A(u8, #[tarvo(rename = \"x\")] u16) }");
  ASSERT_TRUE(f.has_model());
  const auto& fields = f.model().data.variants[0].fields;
  ASSERT_EQ(fields.size(), 2u);
  for (uint32_t i = 0; i < 2; ++i) {
    ASSERT_FALSE(fields[i].member.is_named());
    EXPECT_EQ(fields[i].member.index(), i);
    EXPECT_TRUE(fields[i].member.index_span.is_call_site());
    TokenSeq toks = to_token_seq(fields[i].member);
    ASSERT_EQ(toks.size(), 1u);
    EXPECT_EQ(toks[0].literal()->text, std::to_string(i));
  }
  EXPECT_EQ(fields[0].attrs.name().serialize_name().value, "0");
  EXPECT_EQ(fields[1].attrs.name().serialize_name().value, "x");
}

// Flattens a name into one comparable list: the serialize name, the deserialize name, then the
// aliases marked with a prefix, so that a swap of the two directions shows up as a difference.
std::vector<std::string> names(const name::MultiName& n) {
  std::vector<std::string> out{n.serialize_name().value, n.deserialize_name().value};
  for (const name::Name& a : n.deserialize_aliases) out.push_back("alias " + a.value);
  return out;
}

TEST(AstTest, RenameRulesTopDown) {
  ModelFixture f(R"(#[tarvo(rename_all = "snake_case", rename_all_fields = "camelCase")]
enum E {
    FooBar { some_field: u8 },
    #[tarvo(rename_all(serialize = "UPPERCASE"))]
    Baz { other_field: u8 },
    #[tarvo(rename = "q")]
    QuxQuux(#[tarvo(rename(deserialize = "z"))] u8, u8),
})");
  ASSERT_TRUE(f.has_model());
  EXPECT_TRUE(f.messages().empty()) << f.messages().front();
  const auto& vs = f.model().data.variants;
  // The container's `rename_all` converts variant names, while `rename_all_fields` reaches the
  // fields inside the variants. The converted deserialize name also appears among the aliases.
  EXPECT_EQ(names(vs[0].attrs.name()), (Messages{"foo_bar", "foo_bar", "alias foo_bar"}));
  EXPECT_EQ(names(vs[0].fields[0].attrs.name()), (Messages{"someField", "someField", "alias someField"}));
  EXPECT_EQ(names(vs[1].attrs.name()), (Messages{"baz", "baz", "alias baz"}));
  // The variant's own rule covers serializing alone, so the other direction falls back to the
  // container's `rename_all_fields`: `other_field` is written as `OTHER_FIELD` and read as
  // `otherField`.
  EXPECT_EQ(names(vs[1].fields[0].attrs.name()), (Messages{"OTHER_FIELD", "otherField", "alias otherField"}));
  // Explicit names are kept; positions have nothing to convert.
  EXPECT_EQ(names(vs[2].attrs.name()), (Messages{"q", "q", "alias q"}));
  // Renamed for deserializing alone, so the serialize name stays the position `0`.
  EXPECT_EQ(names(vs[2].fields[0].attrs.name()), (Messages{"0", "z", "alias z"}));
  // The container's own name is never converted.
  EXPECT_EQ(names(f.model().attrs.name()), (Messages{"E", "E"}));
}

TEST(AstTest, StructFieldsTakeOnlyRenameAll) {
  // On a struct `rename_all_fields` is reported and then has no effect, so `some_field` keeps its
  // name instead of becoming upper case.
  constexpr std::string_view src =
      "#[tarvo(rename_all_fields = \"UPPERCASE\")] struct S { some_field: u8, #[tarvo(rename = \"x\")] b: u8 }";
  ModelFixture f(src);
  EXPECT_EQ(f.messages(), (Messages{msg(src, "rename_all_fields", "#[tarvo(rename_all_fields)] can only be used on enums")}));
  EXPECT_EQ(names(f.model().data.fields[0].attrs.name()), (Messages{"some_field", "some_field", "alias some_field"}));

  // A rule given for one direction leaves the other unchanged, and the alias follows the
  // deserialize name.
  ModelFixture g("#[tarvo(rename_all(deserialize = \"kebab-case\"))] struct S { some_field: u8 }");
  EXPECT_EQ(names(g.model().data.fields[0].attrs.name()), (Messages{"some_field", "some-field", "alias some-field"}));
}

// A variant is misplaced if a tagged one comes anywhere after it, and each misplaced variant is
// reported at its name.
TEST(AstTest, UntaggedVariantsBelongAtTheEnd) {
  constexpr std::string_view m =
      "all variants with the #[tarvo(untagged)] attribute must be placed at the end of the enum";
  // `B` is reported because the tagged `C` follows it; `D` comes after the last tagged variant and
  // is fine.
  constexpr std::string_view mixed = "enum E { A, #[tarvo(untagged)] B, C, #[tarvo(untagged)] D }";
  EXPECT_EQ(ModelFixture(mixed).messages(), (Messages{msg(mixed, "B", m)}));

  constexpr std::string_view two = "enum E { #[tarvo(untagged)] A, #[tarvo(untagged)] B, C(u8), D }";
  EXPECT_EQ(ModelFixture(two).messages(), (Messages{msg(two, "A,", m), msg(two, "B,", m)}));

  for (std::string_view ok : {"enum E { #[tarvo(untagged)] A, #[tarvo(untagged)] B }", "enum E {}",
                              "enum E { A, B, #[tarvo(untagged)] C }"}) {
    EXPECT_TRUE(ModelFixture(ok).messages().empty()) << ok;
  }
}

// Container attributes are read before the union is rejected, so the bad `rename` is reported
// first. The unknown attribute on the union's field is not, because its fields are never examined.
TEST(AstTest, UnionGetsOneErrorAfterItsAttributeErrors) {
  constexpr std::string_view src = "#[tarvo(rename = 5)]\n#[repr(C)]\npub union U { #[tarvo(nonsense)] a: u8 }";
  ModelFixture f(src);
  EXPECT_FALSE(f.has_model());
  EXPECT_EQ(f.messages(), (Messages{msg(src, "5", "expected tarvo rename attribute to be a string: `rename = \"...\"`"),
                                    "1:1: Tarvo does not support derive for unions"}));
  EXPECT_EQ(f.ranges()[1], "1:1-3:41");
}

TEST(AstTest, MessagesInConstructionOrder) {
  // Container attributes, then per variant its own attributes and its
  // fields', then the untagged placement, then the checks.
  constexpr std::string_view src = R"(#[tarvo(bogus_container)]
enum E {
    #[tarvo(untagged, bogus_variant_a)]
    A(#[tarvo(bogus_field_a)] u8),
    #[tarvo(other)]
    B { #[tarvo(bogus_field_b)] x: u8 },
    #[tarvo(bogus_variant_c)]
    C,
})";
  // Errors are collected, not thrown, so one construction reports them all. `A` still counts as
  // untagged although its attribute also holds an unknown key. The message about `other` comes
  // last, after that of the later variant `C`, because it belongs to the checks that run once the
  // model is complete.
  ModelFixture f(src);
  EXPECT_EQ(f.messages(),
            (Messages{
                msg(src, "bogus_container", "unknown tarvo container attribute `bogus_container`"),
                msg(src, "bogus_variant_a", "unknown tarvo variant attribute `bogus_variant_a`"),
                msg(src, "bogus_field_a", "unknown tarvo field attribute `bogus_field_a`"),
                msg(src, "bogus_field_b", "unknown tarvo field attribute `bogus_field_b`"),
                msg(src, "bogus_variant_c", "unknown tarvo variant attribute `bogus_variant_c`"),
                msg(src, "A(", "all variants with the #[tarvo(untagged)] attribute must be placed at the end of the enum"),
                msg(src, "#[tarvo(other)]", "#[tarvo(other)] must be on a unit variant"),
            }));
}

TEST(AstTest, AllFieldsAndGetters) {
  ModelFixture f("enum E { A(u8, u16), B, C { x: u32 } }");
  std::vector<std::string> tys;
  // Fields come in declaration order across all variants, and the unit variant `B` adds nothing.
  for (const ast::Field* field : f.model().data.all_fields()) tys.push_back(print_tokens(to_token_seq(*field->ty)));
  EXPECT_EQ(tys, (Messages{"u8", "u16", "u32"}));
  EXPECT_FALSE(f.model().data.has_getter());

  // A getter on a single field is enough for has_getter. It is used together with `remote` here,
  // and the list of messages stays empty.
  ModelFixture g("#[tarvo(remote = \"R\")] struct S { a: u8, #[tarvo(getter = \"R::b\")] b: u8 }");
  EXPECT_TRUE(g.messages().empty());
  EXPECT_TRUE(g.model().data.has_getter());
  EXPECT_EQ(g.model().data.all_fields().size(), 2u);
}

// An error does not stop construction, so callers must look at the recorded messages as well as at
// the model. The rejected `rename = 1` leaves the field with its own name, `a`.
TEST(AstTest, ModelIsReturnedDespiteErrors) {
  ModelFixture f("struct S { #[tarvo(rename = 1)] a: u8, b: u8 }", Derive::Deserialize);
  ASSERT_TRUE(f.has_model());
  EXPECT_EQ(f.messages().size(), 1u);
  EXPECT_EQ(f.model().data.fields.size(), 2u);
  EXPECT_EQ(f.model().data.fields[0].attrs.name().serialize_name().value, "a");
}

// A struct whose fields exercise the attribute parser, the rename rules
// and every per-field check, and an internally tagged enum whose variants
// do the same for the per-variant work.
std::string wide_struct(int n) {
  // Each field gets its own explicit name, `f0`, `f1` and so on, so no two collide. Field types
  // alternate between an owned type that uses `T` and a borrowed `&'a str`, so both type
  // parameters of the item are in use.
  std::string s = "#[tarvo(rename_all = \"camelCase\")]\nstruct Wide<'a, T> (\n";
  for (int i = 0; i < n; ++i) {
    s += "    #[tarvo(rename = \"f" + std::to_string(i) + "\", skip_serializing_if = \"skip\", default)] ";
    s += i % 2 ? "&'a str,\n" : "Option<Vec<T>>,\n";
  }
  return s + ");";
}
std::string wide_enum(int n) {
  std::string s = "#[tarvo(tag = \"kind\", rename_all = \"snake_case\", rename_all_fields = \"camelCase\")]\nenum Wide {\n";
  // Every variant repeats the same two field names, which is allowed because names have to differ
  // only within one variant.
  for (int i = 0; i < n; ++i) s += "    Variant" + std::to_string(i) + " { some_field: u8, #[tarvo(alias = \"x\")] y: u8 },\n";
  // The untagged variant is placed last, as the placement rule demands; anywhere earlier it would
  // record an error and fail the timing helper's check.
  return s + "    #[tarvo(untagged)] Last(u8),\n}";
}

// The fastest of `rounds` model constructions of the item, in seconds.
double build_seconds(const std::string& src, int rounds) {
  // Parsed once and before the clock starts, so lexing and parsing are not part of the measured
  // time.
  Result<InputItem> item = parse_input_item(*lex(src));
  EXPECT_TRUE(item.ok());
  // The caller requires a small time above zero, so returning 0 there also stops its test.
  if (!item.ok()) return 0;
  // Larger than any real measurement, so the first round always replaces it.
  double best = 1e9;
  for (int r = 0; r < rounds; ++r) {
    // A new context for each round keeps messages from one construction out of the next.
    ctxt::Ctxt cx;
    auto start = std::chrono::steady_clock::now();
    std::optional<ast::Container> model = ast::Container::from_ast(cx, *item, Derive::Deserialize, private_::ident());
    auto stop = std::chrono::steady_clock::now();
    EXPECT_TRUE(model.has_value());
    // Runs after the clock has stopped, so it adds nothing to the result. It makes sure that a
    // valid model was timed and not one cut short by errors.
    Result<std::monostate> checked = cx.check();
    EXPECT_TRUE(checked.ok()) << checked.error().first_text();
    // The minimum is the measurement least disturbed by other work on the machine.
    best = std::min(best, std::chrono::duration<double>(stop - start).count());
  }
  return best;
}

// Ten times the members must cost about ten times as much: a pass that
// compares every member with every other would make it a hundred.
TEST(AstTest, ConstructionIsLinearInFieldsAndVariants) {
  for (auto make : {wide_struct, wide_enum}) {
    // The short run is the more easily disturbed, so it gets three rounds, while the long one gets
    // a single round to keep the test quick.
    const double small = build_seconds(make(200), 3);
    const double large = build_seconds(make(2000), 1);
    // Guards the division below.
    ASSERT_GT(small, 0);
    // Linear cost gives a ratio near 10 and quadratic cost one near 100. A limit of 40 leaves a
    // factor of four for noise and still catches the quadratic case.
    EXPECT_LT(large / small, 40.0) << "200: " << small << "s, 2000: " << large << "s";
  }
}

}  // namespace
}  // namespace tarvo
