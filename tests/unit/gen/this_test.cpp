/*
 * Checks the two paths by which generated code names the type being implemented: this_type for
 * type positions and this_value for expressions. Both start from the `remote` path if there is one
 * and otherwise from the item's own name, and they differ in whether generic arguments are
 * preceded by `::`.
 */
#include "this.h"

#include "gen_support.h"

namespace tarvo {
namespace {

using gen_test::Model;
using gen_test::printed;
using gen_test::printed_source;

TEST(ThisTest, TypeAndValuePathsOfTheImplementedType) {
  struct Case {
    const char* source;
    const char* type_path;
    const char* value_path;
  };
  // In an expression a bare `<` after a name reads as less-than, so the value path puts `::`
  // before each argument list, and the type path drops one that was written. Parenthesised
  // arguments stay as they are. A local type is named without its parameters: `Point`, not
  // `Point<T>`.
  const Case cases[] = {
      {"struct Point<T> { x: T }", "Point", "Point"},
      {"#[tarvo(remote = \"other::Remote<u8>\")] struct Local { a: u8 }", "other::Remote<u8>",
       "other::Remote::<u8>"},
      {"#[tarvo(remote = \"Remote::<u8>\")] struct Local { a: u8 }", "Remote<u8>", "Remote::<u8>"},
      {"#[tarvo(remote = \"a::B<u8>::C<T>\")] struct Local { a: u8 }", "a::B<u8>::C<T>",
       "a::B::<u8>::C::<T>"},
      {"#[tarvo(remote = \"R<>\")] struct Local;", "R<>", "R::<>"},
      {"#[tarvo(remote = \"::ext::R\")] struct Local;", "::ext::R", "::ext::R"},
      {"#[tarvo(remote = \"Callback(u8) -> u8\")] struct Local;", "Callback(u8) -> u8", "Callback(u8) -> u8"},
  };
  for (const Case& c : cases) {
    const Model m(c.source);
    EXPECT_EQ(printed(this_::this_type(m.cont())), printed_source(c.type_path)) << c.source;
    EXPECT_EQ(printed(this_::this_value(m.cont())), printed_source(c.value_path)) << c.source;
  }
}

TEST(ThisTest, PathsKeepTheirSpansAndTheInsertedTurbofishTakesTheBracketsSpan) {
  const Model plain("struct Point<T> { x: T }");
  EXPECT_EQ(this_::this_type(plain.cont()).segments.items[0].ident.span, plain.cont().ident.span);

  const Model remote("#[tarvo(remote = \"other::Remote<u8>\")]\nstruct Local { a: u8 }");
  const PathNode value = this_::this_value(remote.cont());
  // Segment 1 is `Remote`, the one that carries the arguments; segment 0 is `other`.
  const AngleArgs& angle = value.segments.items[1].args.angle;
  ASSERT_TRUE(angle.turbofish.has_value());
  // Both colons of the added `::` take the span of the `<` they precede.
  EXPECT_EQ(angle.turbofish->first.span, angle.lt.span);
  EXPECT_EQ(angle.turbofish->second.span, angle.lt.span);
  // Tokens parsed from the attribute's string literal carry its span.
  EXPECT_EQ(angle.lt.span.line, 1u);
  EXPECT_FALSE(angle.lt.span.is_call_site());
}

}  // namespace
}  // namespace tarvo
