/*
 * Checks which items get an `#[allow(deprecated)]` made for them. Each source in the table goes
 * through should_allow_deprecated and then allow_deprecated, which must return the attribute
 * exactly when the first answers yes.
 */
#include "deprecated.h"

#include "gen_support.h"

namespace tarvo {
namespace {

using gen_test::parse_item;
using gen_test::printed_source;

// Attributes count on the item itself and on the variants of an enum.
TEST(DeprecatedTest, WhichAttributesAskForTheAllowance) {
  struct Case {
    const char* source;
    bool allowed;
  };
  // Order inside `allow(...)` matters. `deprecated = "x"` counts because the path is read before
  // the `=` ends the list, whereas in `dead_code = "x", deprecated` the reading ends before the
  // second entry.
  const Case cases[] = {
      {"struct S;", false},
      {"#[deprecated] struct S;", true},
      {"#[deprecated(note = \"old\")] struct S;", true},
      {"#[deprecated = \"old\"] struct S;", true},
      {"enum E { A, #[deprecated] B }", true},
      {"#[allow(dead_code, deprecated)] struct S;", true},
      {"#[allow(deprecated,)] struct S;", true},
      {"#[doc = \"x\"] #[allow(deprecated)] struct S;", true},
      {"enum E { #[allow(unused, deprecated)] A }", true},
      // Names that only look alike.
      {"#[allow(deprecated_in_future)] struct S;", false},
      {"#[allow(clippy::deprecated)] struct S;", false},
      {"#[warn(deprecated)] struct S;", false},
      {"#[tarvo::deprecated] struct S;", false},
      // Reading the lint list stops at the first entry that is not a path.
      {"#[allow(dead_code = \"x\", deprecated)] struct S;", false},
      {"#[allow(dead_code(x), deprecated)] struct S;", false},
      {"#[allow(deprecated = \"x\")] struct S;", true},
      {"#[allow] struct S;", false},
      {"#[allow = \"deprecated\"] struct S;", false},
      // Fields and non-enum bodies are never looked at.
      {"struct S { #[deprecated] a: u8 }", false},
      {"enum E { A { #[deprecated] a: u8 } }", false},
      {"union U { #[deprecated] a: u8 }", false},
  };
  for (const Case& c : cases) {
    const InputItem item = parse_item(c.source);
    EXPECT_EQ(deprecated::should_allow_deprecated(item), c.allowed) << c.source;
    const std::optional<TokenSeq> allow = deprecated::allow_deprecated(item);
    // An ASSERT, so a wrong answer ends the test here and the remaining cases are not run.
    ASSERT_EQ(allow.has_value(), c.allowed) << c.source;
    if (allow) {
      EXPECT_EQ(gen_test::shape(*allow), printed_source("#[allow(deprecated)]")) << c.source;
    }
  }
}

}  // namespace
}  // namespace tarvo
