/*
 * Checks the rename rules by table: each row holds a source name and its expected form under the
 * eight selectable rules, and each test walks the rows against RENAME_RULES by index. Fields and
 * variants have separate tables because the conversions start from different spellings, snake_case
 * for fields and PascalCase for variants. The remaining tests cover looking a rule up by name, the
 * text and lifetime of the error for an unknown name, and how a rule gives way to a fallback.
 * Reordering RENAME_RULES means reordering every row and the expected error list.
 */
#include "internals/case.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tarvo::case_ {
namespace {

// The eight selectable rules, in table order.
std::array<RenameRule, 8> table_rules() {
  // The size is fixed at eight while the loop follows RENAME_RULES, so a rule added to the table
  // needs a larger array here and one more column in each row.
  std::array<RenameRule, 8> rules;
  for (size_t i = 0; i < RENAME_RULES.size(); ++i) rules[i] = RENAME_RULES[i].rule;
  return rules;
}

struct Row {
  const char* name;
  std::array<const char*, 8> expected;  // in RENAME_RULES order
};

TEST(RenameRule, FieldNamesUnderEveryRule) {
  // Pascal and camel case drop underscores and capitalise what follows, so `a__b` gives `AB` and
  // `_` gives an empty string. The kebab rules replace underscores one for one, which keeps
  // doubled and leading ones.
  const Row rows[] = {
      {"user_id", {"user_id", "USER_ID", "UserId", "userId", "user_id", "USER_ID", "user-id", "USER-ID"}},
      {"page_2", {"page_2", "PAGE_2", "Page2", "page2", "page_2", "PAGE_2", "page-2", "PAGE-2"}},
      {"_private", {"_private", "_PRIVATE", "Private", "private", "_private", "_PRIVATE", "-private", "-PRIVATE"}},
      {"a__b", {"a__b", "A__B", "AB", "aB", "a__b", "A__B", "a--b", "A--B"}},
      {"_", {"_", "_", "", "", "_", "_", "-", "-"}},
      {"", {"", "", "", "", "", "", "", ""}},
      // Non-ASCII letters never change case, not even at the start.
      {"ä_b", {"ä_b", "ä_B", "äB", "äB", "ä_b", "ä_B", "ä-b", "ä-B"}},
      {"x_ü", {"x_ü", "X_ü", "Xü", "xü", "x_ü", "X_ü", "x-ü", "X-ü"}},
  };
  const auto rules = table_rules();
  for (const Row& row : rows) {
    // None is not in RENAME_RULES, so it is tested apart: the name must come back unchanged.
    EXPECT_EQ(RenameRule(RenameRule::None).apply_to_field(row.name), row.name);
    for (size_t i = 0; i < rules.size(); ++i)
      EXPECT_EQ(rules[i].apply_to_field(row.name), row.expected[i])
          << row.name << " under " << RENAME_RULES[i].name;
  }
}

TEST(RenameRule, VariantNamesUnderEveryRule) {
  // Snake case puts an underscore before each capital except the first, with no special care for
  // runs: `ABCd` becomes `a_b_cd`. An underscore already present stays, so `Foo_Bar` gets two.
  // Camel case lowers the first letter alone, giving `aBCd`, and digits do not start a word.
  const Row rows[] = {
      {"UserAccount",
       {"useraccount", "USERACCOUNT", "UserAccount", "userAccount", "user_account", "USER_ACCOUNT", "user-account",
        "USER-ACCOUNT"}},
      {"ABCd", {"abcd", "ABCD", "ABCd", "aBCd", "a_b_cd", "A_B_CD", "a-b-cd", "A-B-CD"}},
      {"Foo_Bar", {"foo_bar", "FOO_BAR", "Foo_Bar", "foo_Bar", "foo__bar", "FOO__BAR", "foo--bar", "FOO--BAR"}},
      {"Variant2", {"variant2", "VARIANT2", "Variant2", "variant2", "variant2", "VARIANT2", "variant2", "VARIANT2"}},
      {"A", {"a", "A", "A", "a", "a", "A", "a", "A"}},
      {"", {"", "", "", "", "", "", "", ""}},
      // A non-ASCII capital breaks a word but keeps its case.
      {"ÄBc", {"Äbc", "ÄBC", "ÄBc", "ÄBc", "Ä_bc", "Ä_BC", "Ä-bc", "Ä-BC"}},
      {"FooÄ", {"fooÄ", "FOOÄ", "FooÄ", "fooÄ", "foo_Ä", "FOO_Ä", "foo-Ä", "FOO-Ä"}},
      // Uppercase beyond Latin (Greek Sigma, Deseret) and a lowercase
      // non-ASCII letter that must not break a word.
      {"AΣb", {"aΣb", "AΣB", "AΣb", "aΣb", "a_Σb", "A_ΣB", "a-Σb", "A-ΣB"}},
      {"X\U00010400", {"x\U00010400", "X\U00010400", "X\U00010400", "x\U00010400", "x_\U00010400", "X_\U00010400",
                       "x-\U00010400", "X-\U00010400"}},
      {"Aßb", {"aßb", "AßB", "Aßb", "aßb", "aßb", "AßB", "aßb", "AßB"}},
  };
  const auto rules = table_rules();
  for (const Row& row : rows) {
    EXPECT_EQ(RenameRule(RenameRule::None).apply_to_variant(row.name), row.name);
    for (size_t i = 0; i < rules.size(); ++i)
      EXPECT_EQ(rules[i].apply_to_variant(row.name), row.expected[i])
          << row.name << " under " << RENAME_RULES[i].name;
  }
}

TEST(RenameRule, FromStrMatchesNamesExactly) {
  for (const RuleName& row : RENAME_RULES) {
    FromStrResult r = RenameRule::from_str(row.name);
    ASSERT_TRUE(r.ok()) << row.name;
    EXPECT_EQ(*r, row.rule);
  }
  // Near misses: wrong case, surrounding spaces, an empty name and a mere prefix. "None" is
  // refused as well, so the absence of a rule cannot be requested by name.
  for (const char* bad : {"camelcase", " camelCase", "camelCase ", "", "None", "Camel"}) {
    FromStrResult r = RenameRule::from_str(bad);
    ASSERT_FALSE(r.ok()) << bad;
    EXPECT_EQ(r.error().unknown(), bad);
  }
}

TEST(RenameRule, ParseErrorText) {
  const std::string list =
      "expected one of \"lowercase\", \"UPPERCASE\", \"PascalCase\", \"camelCase\", \"snake_case\", "
      "\"SCREAMING_SNAKE_CASE\", \"kebab-case\", \"SCREAMING-KEBAB-CASE\"";
  EXPECT_EQ(RenameRule::from_str("Camel").error().text(), "unknown rename rule `rename_all = \"Camel\"`, " + list);
  EXPECT_EQ(RenameRule::from_str("a\"b").error().text(), "unknown rename rule `rename_all = \"a\\\"b\"`, " + list);
  // The name is quoted with escapes for the tab, the newline and, in the line above, the inner
  // quote, while the printable `ä` stays as it is.
  EXPECT_EQ(RenameRule::from_str("t\tä\n").error().text(),
            "unknown rename rule `rename_all = \"t\\tä\\n\"`, " + list);
}

// The error must own a copy of the name. The source string is overwritten and then destroyed
// before the error is read, so a mere view into it would show here.
TEST(RenameRule, ParseErrorOutlivesItsSource) {
  std::optional<ParseError> err;
  {
    std::string source = "Kebab";
    err = RenameRule::from_str(source).error();
    source.assign("overwritten");
  }
  EXPECT_EQ(err->unknown(), "Kebab");
}

// None acts as "not set": it yields to the other rule, while a chosen rule wins. A
// default-constructed rule is None, so it yields too.
TEST(RenameRule, OrTakesOtherOnlyForNone) {
  EXPECT_EQ(RenameRule(RenameRule::None).or_(RenameRule::KebabCase), RenameRule::KebabCase);
  EXPECT_EQ(RenameRule(RenameRule::UpperCase).or_(RenameRule::KebabCase), RenameRule::UpperCase);
  EXPECT_EQ(RenameRule(RenameRule::None).or_(RenameRule::None), RenameRule::None);
  EXPECT_EQ(RenameRule(), RenameRule::None);
}

}  // namespace
}  // namespace tarvo::case_
