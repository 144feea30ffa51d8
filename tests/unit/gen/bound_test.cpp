/*
 * Checks the functions that rewrite an item's generics for the generated implementation: inferred
 * and explicit where predicates, dropped type defaults, an added lifetime, and the type of the
 * item itself. In most tests source text becomes a Model, a function of `bound` returns new
 * generics, and their printed form is compared with expected source put through printed_source.
 * The tests on spans and on missing where clauses look into the tree instead, because printed text
 * does not show these.
 */
#include "bound.h"

#include "gen_support.h"
#include "syntax/generics.h"
#include "syntax/stop.h"

namespace tarvo {
namespace {

using gen_test::lex_source;
using gen_test::Model;
using gen_test::printed;
using gen_test::printed_source;

// A text that does not parse fails the calling test but does not end it. The result is moved from
// only when it holds a path; otherwise an empty PathNode comes back.
PathNode path_of(std::string_view text) {
  Result<PathNode> path = parse_path(lex_source(text));
  EXPECT_TRUE(path.ok()) << text;
  return path.ok() ? std::move(*path) : PathNode{};
}

// Leaves no field out, so the table of sources that uses it tests the inference alone.
bool accept_all(const attr::Field&, const attr::Variant*) { return true; }

// A clause without predicates renders as an empty string, which is how the tests below state that
// no bound was added.
std::string where_of(const GenericsDecl& g) { return printed(WhereClauseView{&g}); }

// The expected order is fixed: predicates from the source first, then one for each used parameter
// in declaration order, then one for each field typed as an associated type. So `a: U, b:
// Option<T>` under `<T, U>` gives T before U. Repeats of an associated type are kept, one per
// field.
TEST(WithBoundTest, InfersForExactlyTheParametersFieldsUse) {
  struct Case {
    const char* source;
    const char* where;
  };
  // What counts as a use is decided on the syntax. Arguments of `PhantomData` and of a macro do
  // not count, nor does `::T`, whose leading `::` makes it a global path. `T<u8>` does count, and
  // so does the T in `<T as Tr>::Assoc`, while a plain `T::Assoc` bounds the associated type and
  // not T.
  const Case cases[] = {
      {"struct S<T> { a: T }", "where T: _tarvo::Serialize"},
      {"struct S<T> { a: PhantomData<T> }", ""},
      {"struct S<T> { a: core::marker::PhantomData<T> }", ""},
      {"struct S<T: Tr> { a: T::Assoc }", "where T::Assoc: _tarvo::Serialize"},
      {"struct S<T: Tr> { a: T::Assoc, b: T::Assoc }",
       "where T::Assoc: _tarvo::Serialize, T::Assoc: _tarvo::Serialize"},
      {"struct S<T: Tr> { a: T::Assoc<u8>, b: T }",
       "where T: _tarvo::Serialize, T::Assoc<u8>: _tarvo::Serialize"},
      // Only a field typed as the associated type is recorded as one.
      {"struct S<T: Tr> { a: Option<T::Assoc> }", ""},
      {"struct S<T: Tr> { a: <T as Tr>::Assoc }", "where T: _tarvo::Serialize"},
      {"struct S<T, U> { a: U, b: Option<T> }", "where T: _tarvo::Serialize, U: _tarvo::Serialize"},
      {"struct S<T> { a: fn(T) -> u8 }", "where T: _tarvo::Serialize"},
      {"struct S<T> { a: fn() -> T }", "where T: _tarvo::Serialize"},
      {"struct S<'a, T> { a: &'a dyn Tr<T> }", "where T: _tarvo::Serialize"},
      {"struct S<T, U> { a: Box<dyn Fn(T) -> U> }", "where T: _tarvo::Serialize, U: _tarvo::Serialize"},
      {"struct S<T> { a: Box<dyn Iterator<Item = T>> }", "where T: _tarvo::Serialize"},
      {"struct S<T> { a: impl Tr<T> }", "where T: _tarvo::Serialize"},
      {"struct S<T> { a: m!(T) }", ""},
      {"struct S<T> { a: [T; 4] }", "where T: _tarvo::Serialize"},
      {"struct S<T> { a: *const [(T, u8)] }", "where T: _tarvo::Serialize"},
      {"struct S<T> { a: ::T }", ""},
      {"struct S<T> { a: T<u8> }", "where T: _tarvo::Serialize"},
      {"struct S<'a, T, const N: usize> { a: &'a [T; N] }", "where T: _tarvo::Serialize"},
      {"struct S<T> where T: Clone { a: T }", "where T: Clone, T: _tarvo::Serialize"},
      {"struct S<T> where T: Clone, { a: T }", "where T: Clone, T: _tarvo::Serialize"},
      {"struct S<T>(T) where T: Clone;", "where T: Clone, T: _tarvo::Serialize"},
      {"enum E<T, U> { A(U), B { b: T }, C }", "where T: _tarvo::Serialize, U: _tarvo::Serialize"},
      {"struct S;", ""},
  };
  // The path does not have to resolve to a trait; it is only parsed, put into predicates and
  // printed.
  const PathNode bound = path_of("_tarvo::Serialize");
  for (const Case& c : cases) {
    const Model m(c.source);
    const GenericsDecl g = bound::with_bound(m.cont(), *m.cont().generics, accept_all, bound);
    EXPECT_EQ(where_of(g), printed_source(c.where)) << c.source;
    // The input generics are never changed.
    EXPECT_EQ(printed(WhereClauseView{m.cont().generics}), printed(WhereClauseView{&m.item().generics}));
  }
}

// A parameter is bounded only through fields the filter accepts. In the enum the attribute sits on
// variant `A` and not on its field, so T is left out only if the filter is handed the variant
// together with the field.
TEST(WithBoundTest, FilterSeesFieldAndVariantAttributes) {
  const PathNode bound = path_of("_tarvo::Serialize");
  // A struct's field belongs to no variant, so the pointer is tested for null before it is read.
  auto not_skipped = [](const attr::Field& field, const attr::Variant* variant) {
    return !field.skip_serializing() && (variant == nullptr || !variant->skip_serializing());
  };
  const Model s("struct S<T, U> { #[tarvo(skip_serializing)] a: T, b: U }");
  EXPECT_EQ(where_of(bound::with_bound(s.cont(), *s.cont().generics, not_skipped, bound)),
            printed_source("where U: _tarvo::Serialize"));
  const Model e("enum E<T, U> { #[tarvo(skip_serializing)] A(T), B(U) }");
  EXPECT_EQ(where_of(bound::with_bound(e.cont(), *e.cont().generics, not_skipped, bound)),
            printed_source("where U: _tarvo::Serialize"));
  // With each field refused, even `a: T` is no use of T, and the clause stays empty.
  auto none = [](const attr::Field&, const attr::Variant*) { return false; };
  const Model t("struct S<T> { a: T }");
  EXPECT_EQ(where_of(bound::with_bound(t.cont(), *t.cont().generics, none, bound)), "");
}

// Inspects the tree because spans do not show in printed text. The `:` of an inferred predicate
// stands nowhere in the source, so it carries the call-site span.
TEST(WithBoundTest, PredicateShapeAndSpans) {
  const Model m("struct S<T> { a: T }");
  const PathNode bound = path_of("_tarvo::Serialize");
  const GenericsDecl g = bound::with_bound(m.cont(), *m.cont().generics, accept_all, bound);
  // These two must be ASSERTs: the code below dereferences the clause and takes its first
  // predicate, which is undefined when either is missing.
  ASSERT_TRUE(g.where_clause.has_value());
  ASSERT_EQ(g.where_clause->predicates.size(), 1u);
  const WherePredicateNode& p = g.where_clause->predicates.items[0];
  EXPECT_EQ(p.kind, WherePredicateNode::Kind::Type);
  EXPECT_FALSE(p.lifetimes.has_value());
  EXPECT_TRUE(p.colon.span.is_call_site());
  ASSERT_EQ(p.bounds.size(), 1u);
  EXPECT_EQ(p.bounds.items[0].kind, TypeParamBound::Kind::Trait);
  EXPECT_FALSE(p.bounds.items[0].modifier.has_value());
  EXPECT_FALSE(p.bounds.items[0].paren.has_value());
  // The bounded parameter keeps the span of its declaration.
  const TypePathNode* bounded = p.bounded.as<TypePathNode>();
  // Null here would mean that the bounded type is not a path, so the test has to end before
  // reading its segments.
  ASSERT_NE(bounded, nullptr);
  EXPECT_EQ(bounded->path.segments.items[0].ident.span, type_params_of(*m.cont().generics)[0]->ident.span);
}

// Bounds survive while type defaults go: `U: Clone = Vec<u8>` becomes `U: Clone`. The default of a
// const parameter is expected to stay, as `= 3` shows.
TEST(BoundTest, WithoutDefaultsDropsTypeDefaultsOnly) {
  const Model m("struct S<'a, T = u8, U: Clone = Vec<u8>, const N: usize = 3> { a: &'a T, b: U }");
  EXPECT_EQ(printed(bound::without_defaults(*m.cont().generics)),
            printed_source("<'a, T, U: Clone, const N: usize = 3>"));
  // Printing the input again shows that the defaults were dropped from a copy.
  EXPECT_EQ(printed(*m.cont().generics), printed_source("<'a, T = u8, U: Clone = Vec<u8>, const N: usize = 3>"));
}

// `'__a` goes after the bounds a lifetime or type parameter already has, which makes each of them
// outlive the new lifetime. A const parameter takes no bounds and stays unchanged, and an item
// without parameters still gets `<'__a>`.
TEST(BoundTest, WithLifetimeBoundPutsTheNewLifetimeFirstAndUnderEveryParameter) {
  struct Case {
    const char* source;
    const char* generics;
  };
  // The punctuation has to come out right in each form: `'b` without bounds gains a colon and
  // becomes `'b: '__a`, while `T: Clone +` already ends in a plus and must not get a second one.
  const Case cases[] = {
      {"struct S<'a, T: Clone, const N: usize> { a: &'a [T; N] }",
       "<'__a, 'a: '__a, T: Clone + '__a, const N: usize>"},
      {"struct S<'a: 'b, 'b, T> { a: &'a &'b T }", "<'__a, 'a: 'b + '__a, 'b: '__a, T: '__a>"},
      {"struct S<T: Clone + > { a: T }", "<'__a, T: Clone + '__a>"},
      {"struct S;", "<'__a>"},
  };
  for (const Case& c : cases) {
    const Model m(c.source);
    EXPECT_EQ(printed(bound::with_lifetime_bound(*m.cont().generics, "'__a")), printed_source(c.generics))
        << c.source;
  }
  const Model w("struct S<T> where T: Clone { a: T }");
  // Only the parameter list gets the new lifetime; an existing where clause is carried over as it
  // is.
  const GenericsDecl g = bound::with_lifetime_bound(*w.cont().generics, "'__a");
  EXPECT_EQ(where_of(g), printed_source("where T: Clone"));
}

// A use of the type names its parameters without their bounds or defaults, so `E<T: Clone = u8>`
// becomes `E<T>`. An item without parameters gets empty brackets, `S<>`, which Rust accepts.
TEST(BoundTest, TypeOfItemAndSelfBound) {
  struct Case {
    const char* source;
    const char* type;
  };
  const Case cases[] = {
      {"struct S;", "S<>"},
      {"struct S<'a, T> { a: &'a T }", "S<'a, T>"},
      {"enum E<T: Clone = u8> { A(T) }", "E<T>"},
  };
  for (const Case& c : cases) {
    const Model m(c.source);
    EXPECT_EQ(printed(bound::type_of_item(m.cont())), printed_source(c.type)) << c.source;
  }
  const Model m("struct S<T> { a: T }");
  // The bounded type is the whole `S<T>` and not the parameter T, so a single predicate is enough
  // whatever the fields are.
  EXPECT_EQ(where_of(bound::with_self_bound(m.cont(), *m.cont().generics, path_of("_tarvo::__private229::Default"))),
            printed_source("where S<T>: _tarvo::__private229::Default"));
}

// Written with try and catch instead of EXPECT_THROW so that the message of the Stop can be
// compared too.
TEST(BoundTest, ConstParameterStopsTheExpansion) {
  const Model m("struct S<const N: usize> { a: [u8; N] }");
  try {
    bound::type_of_item(m.cont());
    // Reached only when nothing was thrown. FAIL records the failure and returns from the test.
    FAIL() << "no stop";
  } catch (const Stop& s) {
    EXPECT_EQ(s.message(), "Tarvo does not support const generics yet");
  }
  EXPECT_THROW(bound::with_self_bound(m.cont(), *m.cont().generics, path_of("D")), Stop);
}

// Predicates are gathered in the order of the fields or variants. The short form `bound = "..."`
// counts for ser_bound just as `bound(serialize = "...")` does, and one string may hold several
// predicates: `T: B, T: C` adds two. Field `c` has no attribute and adds nothing.
TEST(BoundTest, ExplicitPredicatesFromFieldsVariantsAndContainer) {
  const Model s(
      "struct S<T> {"
      "  #[tarvo(bound(serialize = \"T: A\"))] a: T,"
      "  #[tarvo(bound = \"T: B, T: C\")] b: T,"
      "  c: T }");
  // The callback chooses which bounds of a field are read, so the same function can serve other
  // kinds of bound.
  const GenericsDecl from_fields = bound::with_where_predicates_from_fields(
      s.cont(), *s.cont().generics, [](const attr::Field& f) { return f.ser_bound(); });
  EXPECT_EQ(where_of(from_fields), printed_source("where T: A, T: B, T: C"));
  // A struct has no variants: an unchanged copy, no where clause made.
  const GenericsDecl from_variants = bound::with_where_predicates_from_variants(
      s.cont(), *s.cont().generics, [](const attr::Variant& v) { return v.ser_bound(); });
  EXPECT_FALSE(from_variants.where_clause.has_value());

  const Model e(
      "enum E<T, U> {"
      "  #[tarvo(bound(serialize = \"T: A\"))] X(T),"
      "  Y(U),"
      "  #[tarvo(bound = \"U: B\")] Z(U) }");
  // `Y` has no bound and is passed over, which leaves the predicate of `X` followed by that of
  // `Z`.
  EXPECT_EQ(where_of(bound::with_where_predicates_from_variants(
                e.cont(), *e.cont().generics, [](const attr::Variant& v) { return v.ser_bound(); })),
            printed_source("where T: A, U: B"));
  // Variants without bounds: a where clause is ensured and renders as nothing.
  const Model plain("enum E<T> { X(T) }");
  const GenericsDecl ensured = bound::with_where_predicates_from_variants(
      plain.cont(), *plain.cont().generics, [](const attr::Variant& v) { return v.ser_bound(); });
  EXPECT_TRUE(ensured.where_clause.has_value());
  EXPECT_EQ(where_of(ensured), "");
  EXPECT_EQ(printed(ensured), printed_source("<T>"));

  const Model c("#[tarvo(bound = \"T: Z,\")] struct S<T> where T: Y { a: T }");
  // Dereferencing ser_bound needs the attribute to be present, as it is in this source. Its
  // predicate goes after the item's own `T: Y`, and the trailing comma in `T: Z,` must not produce
  // an empty predicate.
  const GenericsDecl with_container = bound::with_where_predicates(*c.cont().generics, *c.cont().attrs.ser_bound());
  EXPECT_EQ(where_of(with_container), printed_source("where T: Y, T: Z"));
}

}  // namespace
}  // namespace tarvo
