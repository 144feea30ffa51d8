/*
 * Checks generated code that mentions the fields and variants of a type without ever running. The
 * code matches on a `None`, so its `Some` arms are compiled but cannot be taken. pretend_used
 * joins two parts: pretend_fields_used destructures the type, and pretend_variants_used constructs
 * each enum variant. Each test builds a checked Model from source text and compares the printed
 * tokens with the expected Rust code.
 */
#include "pretend.h"

#include "gen_support.h"

namespace tarvo {
namespace {

using gen_test::Model;
using gen_test::printed_source;

TEST(PretendTest, StructFieldsAreReadByBracedPattern) {
  struct Case {
    const char* source;
    const char* expected;
  };
  // Tuple structs use the braced pattern too, with positions as field names, so `Local(u8)`
  // becomes `Local { 0: __v0 }`. Bindings are numbered by position, and a skipped field still gets
  // one. `struct Local;` yields no code at all, while `struct Local {}` yields a match with an
  // empty pattern.
  const Case cases[] = {
      {"#[tarvo(remote = \"R\")] struct Local { a: u8, b: u8 }",
       "match _tarvo::__private229::None::<&Local> {"
       " _tarvo::__private229::Some(Local { a: __v0, b: __v1 }) => {} _ => {} }"},
      {"#[tarvo(remote = \"R\")] struct Local<'a, T>(&'a T, u8);",
       "match _tarvo::__private229::None::<&Local<'a, T>> {"
       " _tarvo::__private229::Some(Local { 0: __v0, 1: __v1 }) => {} _ => {} }"},
      {"#[tarvo(remote = \"R\")] struct Local(u8);",
       "match _tarvo::__private229::None::<&Local> {"
       " _tarvo::__private229::Some(Local { 0: __v0 }) => {} _ => {} }"},
      // Getters read the remote type; the pretend-used code reads the local one all the same.
      {"#[tarvo(remote = \"R\")] struct Local { #[tarvo(getter = \"R::a\")] a: u8, #[tarvo(skip)] b: u8 }",
       "match _tarvo::__private229::None::<&Local> {"
       " _tarvo::__private229::Some(Local { a: __v0, b: __v1 }) => {} _ => {} }"},
      {"#[tarvo(remote = \"R\")] struct Local;", ""},
      {"#[tarvo(remote = \"R\")] struct Local {}",
       "match _tarvo::__private229::None::<&Local> {"
       " _tarvo::__private229::Some(Local {}) => {} _ => {} }"},
  };
  for (const Case& c : cases) {
    const Model m(c.source);
    // The second argument says whether the struct is packed.
    EXPECT_EQ(gen_test::shape(pretend::pretend_used(m.cont(), false)), printed_source(c.expected)) << c.source;
  }
}

TEST(PretendTest, PackedStructFieldsAreReachedByRawAddress) {
  // Rust rejects references to fields of a packed struct that may be misaligned. The pattern
  // therefore binds the whole value as `__v`, names each field with `_`, and the arm takes raw
  // addresses with `addr_of!`, which creates no reference.
  const Model m("#[tarvo(remote = \"R\")] #[repr(packed)] struct Local(u8, u16);");
  EXPECT_EQ(gen_test::shape(pretend::pretend_used(m.cont(), true)),
            printed_source("match _tarvo::__private229::None::<&Local> {"
                           " _tarvo::__private229::Some(__v @ Local { 0: _, 1: _ }) => {"
                           " let _ = _tarvo::__private229::ptr::addr_of!(__v.0);"
                           " let _ = _tarvo::__private229::ptr::addr_of!(__v.1); }"
                           " _ => {} }"));
  const Model unit("#[tarvo(remote = \"R\")] #[repr(packed)] struct Local;");
  EXPECT_TRUE(pretend::pretend_used(unit.cont(), true).empty());
}

TEST(PretendTest, EnumArmsForFieldsThenOneConstructionPerVariant) {
  // One variant of each shape, with a type parameter so that the type arguments show up in both
  // parts.
  const Model m("#[tarvo(remote = \"R\")] enum E<T> { A, B(T), C { x: u8 }, D(u8, T) }");
  // `A` has no fields to read, so it gets no arm. Numbering starts again at `__v0` in each arm,
  // since the arms share no bindings.
  EXPECT_EQ(gen_test::shape(pretend::pretend_fields_used(m.cont(), false)),
            printed_source("match _tarvo::__private229::None::<&E<T>> {"
                           " _tarvo::__private229::Some(E::B { 0: __v0 }) => {}"
                           " _tarvo::__private229::Some(E::C { x: __v0 }) => {}"
                           " _tarvo::__private229::Some(E::D { 0: __v0, 1: __v1 }) => {}"
                           " _ => {} }"));
  // Each variant gets a match of its own, `A` included. The `None` has no written type; the
  // pattern and the construction determine it. The comma in `(__v0,)` makes it a one-element
  // tuple, where `(__v0)` would be just a parenthesised binding. Type arguments follow the variant
  // name, as in `E::B::<T>`.
  EXPECT_EQ(gen_test::shape(pretend::pretend_variants_used(m.cont())),
            printed_source("match _tarvo::__private229::None {"
                           " _tarvo::__private229::Some(()) => { let _ = E::A::<T>; } _ => {} }"
                           "match _tarvo::__private229::None {"
                           " _tarvo::__private229::Some((__v0,)) => { let _ = E::B::<T>(__v0); } _ => {} }"
                           "match _tarvo::__private229::None {"
                           " _tarvo::__private229::Some((__v0,)) => { let _ = E::C::<T> { x: __v0 }; } _ => {} }"
                           "match _tarvo::__private229::None {"
                           " _tarvo::__private229::Some((__v0, __v1,)) => { let _ = E::D::<T>(__v0, __v1); }"
                           " _ => {} }"));
  // The packed flag changes nothing for an enum.
  EXPECT_EQ(gen_test::shape(pretend::pretend_used(m.cont(), true)), gen_test::shape(pretend::pretend_used(m.cont(), false)));
}

TEST(PretendTest, NonGenericEnumHasNoTurbofishAndUnitOnlyEnumNoArms) {
  // With no fields anywhere, the first match keeps its `_` arm alone, and the constructions follow
  // it in declaration order. Without type parameters the paths end at the variant name.
  const Model m("#[tarvo(remote = \"R\")] enum E { A, B }");
  EXPECT_EQ(gen_test::shape(pretend::pretend_used(m.cont(), false)),
            printed_source("match _tarvo::__private229::None::<&E> { _ => {} }"
                           "match _tarvo::__private229::None {"
                           " _tarvo::__private229::Some(()) => { let _ = E::A; } _ => {} }"
                           "match _tarvo::__private229::None {"
                           " _tarvo::__private229::Some(()) => { let _ = E::B; } _ => {} }"));
}

TEST(PretendTest, StructsHaveNoVariantsPart) {
  // A struct is covered by the fields part alone, so the variants part must come out empty rather
  // than fail.
  const Model m("#[tarvo(remote = \"R\")] struct Local { a: u8 }");
  EXPECT_TRUE(pretend::pretend_variants_used(m.cont()).empty());
}

}  // namespace
}  // namespace tarvo
