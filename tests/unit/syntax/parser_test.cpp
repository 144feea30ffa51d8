/*
 * Checks that token sequences are parsed into the right nodes and written back unchanged.
 * Round-trip tests compare a full dump of the emitted tokens with one of the input, structure
 * tests look inside the parsed nodes, and error tests pin down messages, positions, depth limits
 * and running time. The last tests build nodes by hand and check what they emit. Small helpers lex
 * and parse the sources; when a step fails they record the failure and return an empty value, so
 * the calling test continues.
 */
#include "syntax/parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/stop.h"
#include "syntax/text.h"

namespace tarvo {
namespace {

// Every property a token carries, one token after another, so that a lossy
// emission shows as a diff: kind and text, spacing, span, group delimiter.
void dump(const TokenSeq& seq, std::string& out) {
  // Spans are part of the dump so that a token the emitter made up, instead of keeping the parsed
  // one, is noticed even when its text is right.
  for (const TokenTree& t : seq) {
    const SourceSpan s = t.span();
    const std::string at = "@" + std::to_string(s.line) + ":" + std::to_string(s.column) + "-" +
                           std::to_string(s.end_line) + ":" + std::to_string(s.end_column) + " ";
    if (auto* id = t.ident()) {
      out += "I(" + id->text + ")" + at;
    } else if (auto* lit = t.literal()) {
      out += "L(" + lit->text + ")" + at;
    } else if (auto* p = t.punct()) {
      out += std::string(p->spacing == PunctSpacing::Joint ? "J(" : "P(") + p->ch + ")" + at;
    } else if (auto* g = t.group()) {
      // The delimiter is written as its number because an invisible group has no bracket
      // characters to show. Losing such a group during emission changes the dump.
      out += "G" + std::to_string(static_cast<int>(g->delimiter)) + at + "{ ";
      dump(g->stream, out);
      out += "} ";
    }
  }
}

std::string dump(const TokenSeq& seq) {
  std::string out;
  dump(seq, out);
  return out;
}

// Meant for sources that are expected to lex. A gtest ASSERT cannot be used in a function that
// returns a value, so a failure is recorded with EXPECT and an empty sequence is returned.
TokenSeq lex_ok(std::string_view src) {
  Result<TokenSeq> r = lex(src);
  EXPECT_TRUE(r.ok()) << src;
  return r.ok() ? std::move(*r) : TokenSeq();
}

// Reduces a result to its first error as `line:column: text`, or to `ok` on success. That lets a
// table of expected errors also hold a row that must parse, and gives the other tests a readable
// failure message.
template <class T>
std::string error_of(const Result<T>& r) {
  if (r.ok()) return "ok";
  const ErrorMessage& m = r.error().messages().front();
  return std::to_string(m.start.line) + ":" + std::to_string(m.start.column) + ": " + m.text;
}

// Parses a source that must be a valid item. After a failure the caller gets a default item, so
// tests assert sizes and optional parts before they read into them. `type_of` and `expr_of` follow
// the same pattern.
InputItem item_of(std::string_view src) {
  Result<InputItem> r = parse_input_item(lex_ok(src));
  EXPECT_TRUE(r.ok()) << src << "\n" << error_of(r);
  return r.ok() ? std::move(*r) : InputItem();
}

TypeNode type_of(std::string_view src) {
  Result<TypeNode> r = parse_type(lex_ok(src));
  EXPECT_TRUE(r.ok()) << src << "\n" << error_of(r);
  return r.ok() ? std::move(*r) : TypeNode();
}

ExprNode expr_of(std::string_view src) {
  Result<ExprNode> r = parse_expr(lex_ok(src));
  EXPECT_TRUE(r.ok()) << src << "\n" << error_of(r);
  return r.ok() ? std::move(*r) : ExprNode();
}

// ---- Round trips: emitted tokens equal the input tokens, spans and spacing included.

TEST(ParserRoundTrip, Items) {
  // Many rows differ only in tokens that carry no meaning: a trailing comma, an empty `<>`, a
  // `where` with no predicates. The nodes have to remember that these were present, otherwise
  // `struct S<> {}` would come back as `struct S {}`.
  const char* cases[] = {
      "struct S;",
      "struct S();",
      "struct S(u8);",
      "pub struct S<T>(pub T, pub(crate) u8) where T: Clone;",
      "struct S(pub (u8, u8), pub(self) u8, pub(super) u8, pub(in crate::a::b) u8);",
      "struct S<T> where T: Copy;",
      "struct S<T,> where T: Copy, { a: T }",
      "struct S<> {}",
      "struct S<T> where {}",
      "struct S<T>(T) where;",
      "pub(crate) struct r#Foo<'a, 'b: 'a + 'static, T: ?Sized + 'a, const N: usize = 3> { r#type: &'a T }",
      "struct S<#[cfg(x)] T = Vec<Vec<u8>>, const M: bool = true, const K: i32 = -1, const J: u8 = { 1 + 2 }> { x: [T; M] }",
      "enum E { A, B(u8, u16), C { x: u8, y: u8, }, D = 1 << 3, }",
      "enum E<T> where T: Tr<Item = u8> { #[tarvo(rename = \"a\")] A = -1, #[doc = \"b\"] B = { 2 } }",
      "union U<T: Copy> where T: Send { a: T, b: u8 }",
      "#[derive(Debug)] #[tarvo(rename_all = \"camelCase\", bound = \"T: A\")] #[repr(C, packed(2))] pub struct S { #[tarvo(default)] a: u8 }",
      "#[path] #[path = 1 + 2] #[a::b[x y]] #[c{ z }] #[unsafe(no_mangle)] struct S;",
      "/// doc text\nstruct S { /// field doc\n a: u8 }",
      "struct S<T> { a: T }",
      "struct S<F> where F: for<'a> Fn(&'a u8) -> &'a u8 + Send, F: (FnOnce()) + ?Sized { f: F }",
      "struct S<T: ~const Tr + use<'a, T> + async Fn()> { t: T }",
      // An item of a 2015 crate, where the later keywords are names.
      "struct async<dyn> { try: u8, await: Box<Error + Send>, r: &'static Fn(u8) }",
      "enum try { async, await(u8), dyn { r#dyn: u8 } }",
  };
  for (const char* src : cases) {
    TokenSeq in = lex_ok(src);
    // The same `in` is parsed and then dumped for comparison, so parsing has to leave the caller's
    // sequence intact.
    Result<InputItem> r = parse_input_item(in);
    ASSERT_TRUE(r.ok()) << src << "\n" << error_of(r);
    EXPECT_EQ(dump(to_token_seq(*r)), dump(in)) << src;
  }
}

TEST(ParserRoundTrip, Types) {
  // `Vec<Vec<Vec<u8>>>` ends in three separate `>` tokens, the first two joint and the last alone.
  // Each closes a different argument list, which has to keep its own token so that spacing and
  // span return unchanged. `(u8)`, `(u8,)` and `(u8, u16,)` likewise depend on their commas being
  // kept.
  const char* cases[] = {
      "u8",
      "::std::vec::Vec<u8>",
      "Vec::<u8>",
      "Vec<Vec<Vec<u8>>>",
      "HashMap<K, V>",
      "&'a mut [u8]",
      "&&str",
      "&'a (str)",
      "[u8; 4]",
      "[u8; Self::LEN * 2]",
      "[[u8; 2]; N]",
      "*const T",
      "*mut *const T",
      "()",
      "(u8)",
      "(u8,)",
      "(u8, u16)",
      "(u8, u16,)",
      "<T as Trait>::Assoc",
      "<T as ::a::Trait<U>>::Assoc::More",
      "<Node<T>>::LEN",
      "<[u8]>::Output",
      "T::Assoc<U>",
      "Iterator<Item = u8>",
      "Tr<'a, Item<'b> = &'b u8, Assoc: Clone + Send>",
      "Tr<N = 3, { N + 1 }, -1, 'x', true>",
      "Fn(u8, u16) -> u8",
      "FnOnce()",
      "fn()",
      "fn(u8) -> u8",
      "unsafe extern \"C\" fn(x: u8, ...)",
      "extern fn(_: u8, #[a] b: u16) -> !",
      "for<'a> fn(&'a u8) -> &'a u8",
      "for<'a> Fn(&'a u8)",
      "impl Iterator<Item = u8> + Send",
      "impl Fn(u8) -> u8 + 'static",
      "dyn Error + Send + Sync + 'static",
      "Box<dyn Fn() + Send>",
      "Box<Error + Send>",
      "m!(a b c)",
      "a::m![x]",
      "m! { x }",
      "_",
      "!",
      "Option<&'a [u8]>",
      "Cow<'a, str>",
      "<<T as A>::B as C>::D",
      "Vec<u8>::Item",
  };
  for (const char* src : cases) {
    TokenSeq in = lex_ok(src);
    Result<TypeNode> r = parse_type(in);
    ASSERT_TRUE(r.ok()) << src << "\n" << error_of(r);
    EXPECT_EQ(dump(to_token_seq(*r)), dump(in)) << src;
  }
}

TEST(ParserRoundTrip, Expressions) {
  // Not all of these forms get a detailed node; some, such as method calls and struct literals,
  // are held as verbatim tokens. The round trip has to hold in both cases, and also where a
  // verbatim part sits inside a structured one, as in the last row.
  const char* cases[] = {
      "1",
      "\"a\"",
      "a + b * c - d / e % f",
      "a << b >> c",
      "a & b | c ^ d",
      "a && b || !c",
      "a == b",
      "a != b && c <= d && e >= f",
      "x as u8 as u16",
      "-x.y",
      "*p + 1",
      "f(a, b,)",
      "a[i][j]",
      "a.0.1",
      "a.b.c",
      "a.b()",
      "a.b::<u8>(c)",
      "x?",
      "x.await",
      "foo::<A, B>",
      "<T as Tr>::f(x)",
      "Self::LEN",
      "|a, b| a + b",
      "|| 1",
      "move |x: Vec<(u8, u8)>| -> u8 { x }",
      "async move { 1 }",
      "S { a: 1, ..Default::default() }",
      "[1, 2, 3]",
      "[0u8; 4]",
      "(1, 2)",
      "()",
      "(a)",
      "{ let x = 1; x }",
      "if a { 1 } else if b { 2 } else { 3 }",
      "if let Some(x) = y && x > 0 { x } else { 0 }",
      "match x { A => 1, _ => 2 }",
      "loop { break 1 }",
      "'outer: while a { continue 'outer; }",
      "for (i, x) in v.iter().enumerate() {}",
      "a..b",
      "a..",
      "..b",
      "..=b",
      "..",
      "&mut x",
      "&&x",
      "&raw const x",
      "a = b",
      "a += b",
      "m!(x)",
      "vec![1, 2]",
      "unsafe { f() }",
      "const { 3 }",
      "return 1",
      "true",
      "#[a] x",
      "match a { x if x == 1 => {} _ => {} } + 1",
  };
  for (const char* src : cases) {
    TokenSeq in = lex_ok(src);
    Result<ExprNode> r = parse_expr(in);
    ASSERT_TRUE(r.ok()) << src << "\n" << error_of(r);
    EXPECT_EQ(dump(to_token_seq(*r)), dump(in)) << src;
  }
}

TEST(ParserRoundTrip, WherePredicates) {
  // An empty input is a valid list of no predicates, and a subject with a colon but no bounds,
  // such as `T:` or `'a:`, is a valid predicate.
  const char* cases[] = {
      "",
      "T: Clone",
      "T: Clone,",
      "T: Clone + Send, U: 'a, 'a: 'b + 'c,",
      "for<'a> &'a T: IntoIterator<Item = &'a u8>",
      "T::Assoc: Default",
      "<T as Tr>::Out: Sized",
      "T:",
      "'a:",
  };
  for (const char* src : cases) {
    TokenSeq in = lex_ok(src);
    Result<std::vector<WherePredicateNode>> r = parse_where_predicates(in);
    ASSERT_TRUE(r.ok()) << src << "\n" << error_of(r);
    TokenSeq out;
    // `parse_where_predicates` returns the predicates without their commas, so the loop rebuilds
    // the list. A comma is due after each predicate but the last, and after the last only if the
    // input ended in one.
    for (size_t i = 0; i < r->size(); ++i) {
      (*r)[i].to_tokens(out);
      if (i + 1 < r->size() || (!in.empty() && in[in.size() - 1].is_punct(','))) {
        // The separators are not part of a predicate: put back the input's own.
        out.push(in[out.size()]);
      }
    }
    EXPECT_EQ(dump(out), dump(in)) << src;
  }
}

// ---- Structure ---------------------------------------------------------------------

TEST(ParserStructure, StructKinds) {
  // A struct without a field list is not the same as one with an empty list. `struct S;` is Unit,
  // while `struct S();` is Unnamed with zero fields, and emission needs the difference to write
  // the parentheses back.
  InputItem unit = item_of("struct S;");
  EXPECT_EQ(unit.body.fields.kind, FieldsDecl::Kind::Unit);
  ASSERT_TRUE(unit.body.semi);

  InputItem empty_tuple = item_of("struct S();");
  EXPECT_EQ(empty_tuple.body.fields.kind, FieldsDecl::Kind::Unnamed);
  EXPECT_EQ(empty_tuple.body.fields.fields.size(), 0u);

  InputItem newtype = item_of("struct S(u8);");
  EXPECT_EQ(newtype.body.fields.kind, FieldsDecl::Kind::Unnamed);
  EXPECT_EQ(newtype.body.fields.fields.size(), 1u);

  // The trailing comma does not add a third field. A struct with braces has no closing semicolon,
  // so `semi` stays unset.
  InputItem named = item_of("struct S { a: u8, b: u8, }");
  EXPECT_EQ(named.body.fields.kind, FieldsDecl::Kind::Named);
  ASSERT_EQ(named.body.fields.fields.size(), 2u);
  EXPECT_EQ(named.body.fields.fields.items[1].ident->text, "b");
  EXPECT_FALSE(named.body.semi);

  InputItem u = item_of("union U { a: u8 }");
  EXPECT_EQ(u.body.kind, ItemBody::Kind::Union);
  EXPECT_EQ(u.keyword.text, "union");
}

TEST(ParserStructure, WherePlacement) {
  // A tuple struct has its `where` after the parentheses, a struct with braces has it before the
  // body. The clause is stored with the generics in both cases, so the flag on the item records
  // which place it came from.
  InputItem tuple = item_of("struct S<T>(T) where T: A;");
  EXPECT_TRUE(tuple.where_after_fields);
  ASSERT_TRUE(tuple.generics.where_clause);
  EXPECT_EQ(tuple.generics.where_clause->predicates.size(), 1u);

  InputItem named = item_of("struct S<T> where T: A { t: T }");
  EXPECT_FALSE(named.where_after_fields);

  // A where clause added later to a tuple struct lands after its fields.
  InputItem added = item_of("struct S<T>(T);");
  Result<std::vector<WherePredicateNode>> p = parse_where_predicates(lex_ok("T: Copy"));
  ASSERT_TRUE(p.ok());
  // The second argument supplies the separator to put in front of the new element. This clause is
  // empty, so no comma appears in the expected text.
  added.generics.ensure_where_clause().predicates.push((*p)[0], [] { return PunctToken(',', PunctSpacing::Alone, {}); });
  // Compares printed text instead of dumps, because the added tokens were lexed from another
  // string or made here, and their spans cannot match those of the expected source.
  EXPECT_EQ(print_tokens(to_token_seq(added)), print_tokens(lex_ok("struct S<T>(T) where T: Copy;")));
}

TEST(ParserStructure, TupleFieldVisibility) {
  // A parenthesis after `pub` is ambiguous in a tuple struct. In `pub (u8, u8)` it is the field's
  // type and the visibility is plain, while in `pub(crate) u8` it restricts the visibility. The
  // parser has to look inside the group to decide, since spacing does not tell them apart.
  InputItem item = item_of("struct S(pub (u8, u8), pub(crate) u8, pub(in a::b) u8, pub u8);");
  const auto& f = item.body.fields.fields.items;
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].vis.kind, VisibilityNode::Kind::Public);
  EXPECT_NE(f[0].type.as<TypeTuple>(), nullptr);
  EXPECT_EQ(f[1].vis.kind, VisibilityNode::Kind::Restricted);
  EXPECT_TRUE(path_is_ident(f[1].vis.path, "crate") || f[1].vis.path.segments.items[0].ident.text == "crate");
  EXPECT_EQ(f[2].vis.kind, VisibilityNode::Kind::Restricted);
  EXPECT_TRUE(f[2].vis.in_kw);
  EXPECT_EQ(f[2].vis.path.segments.size(), 2u);
  EXPECT_EQ(f[3].vis.kind, VisibilityNode::Kind::Public);
}

TEST(ParserStructure, VariantsAndAttributes) {
  // The attributes cover two forms: a bare path and a name with a value. A discriminant can follow
  // a variant that has fields, as in `B(u8) = 2`, and is parsed as an expression.
  InputItem e = item_of("enum E { #[a] #[b = 1] A, B(u8) = 2, C { x: u8 } }");
  ASSERT_EQ(e.body.variants.size(), 3u);
  const VariantDecl& a = e.body.variants.items[0];
  ASSERT_EQ(a.attrs.size(), 2u);
  EXPECT_EQ(a.attrs[0].form, AttributeNode::Form::Path);
  EXPECT_EQ(a.attrs[1].form, AttributeNode::Form::NameValue);
  EXPECT_EQ(a.fields.kind, FieldsDecl::Kind::Unit);
  ASSERT_TRUE(e.body.variants.items[1].discriminant);
  EXPECT_NE(e.body.variants.items[1].discriminant->as<ExprLit>(), nullptr);
  EXPECT_EQ(e.body.variants.items[2].fields.kind, FieldsDecl::Kind::Named);

  // An attribute list may use any bracket kind, and its contents stay raw tokens: `a, b` counts as
  // three because the comma is included. Empty parentheses still make a list, one that
  // `is_empty_list` recognises.
  InputItem s = item_of("#[tarvo()] #[x(a, b)] #[y[1]] struct S;");
  EXPECT_TRUE(s.attrs[0].is_empty_list());
  EXPECT_EQ(s.attrs[1].list_delim.delimiter, GroupDelimiter::Parenthesis);
  EXPECT_EQ(s.attrs[1].list_tokens.size(), 3u);
  EXPECT_EQ(s.attrs[2].list_delim.delimiter, GroupDelimiter::Bracket);
}

TEST(ParserStructure, Generics) {
  // The parameters are one list in source order, with the kind telling lifetimes, types and
  // constants apart.
  InputItem item = item_of("struct S<'a: 'b, 'b, T: Clone = u8, const N: usize = 3, U> { x: &'a T }");
  const auto& p = item.generics.params.items;
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].kind, GenericParamDecl::Kind::Lifetime);
  EXPECT_EQ(p[0].lifetime_bounds.size(), 1u);
  EXPECT_EQ(p[2].kind, GenericParamDecl::Kind::Type);
  EXPECT_EQ(p[2].bounds.size(), 1u);
  ASSERT_TRUE(p[2].default_type);
  EXPECT_EQ(p[3].kind, GenericParamDecl::Kind::Const);
  ASSERT_TRUE(p[3].default_expr);
  // Picks out the type parameters only, so `'a`, `'b` and `N` are skipped and `T` and `U` keep
  // their order. The result holds pointers, and `item` stays alive while they are read.
  std::vector<const GenericParamDecl*> tps = type_params_of(item.generics);
  ASSERT_EQ(tps.size(), 2u);
  EXPECT_EQ(tps[0]->ident.text, "T");
  EXPECT_EQ(tps[1]->ident.text, "U");
}

TEST(ParserStructure, QualifiedSelfPosition) {
  struct Case {
    const char* src;
    size_t position;
    size_t segments;
    bool as;
  };
  // `position` says how many leading path segments belong to the trait named after `as`. In `<T as
  // a::b::Tr>::Assoc::X` these are `a`, `b` and `Tr`, giving 3 of 5 segments. Without `as` no
  // segment lies inside the angle brackets, so the position is 0 and the `::` after `>` is stored
  // as the path's leading separator.
  const Case cases[] = {
      {"<T as Tr>::Assoc", 1, 2, true},
      {"<T as a::b::Tr>::Assoc::X", 3, 5, true},
      {"<Node<T>>::LEN", 0, 1, false},
  };
  for (const Case& c : cases) {
    TypeNode t = type_of(c.src);
    const TypePathNode* tp = t.as<TypePathNode>();
    ASSERT_NE(tp, nullptr) << c.src;
    ASSERT_TRUE(tp->qself) << c.src;
    EXPECT_EQ(tp->qself->position, c.position) << c.src;
    EXPECT_EQ(tp->path.segments.size(), c.segments) << c.src;
    EXPECT_EQ(tp->qself->as_kw.has_value(), c.as) << c.src;
    EXPECT_EQ(tp->path.leading.has_value(), !c.as) << c.src;
  }
}

TEST(ParserStructure, TypeForms) {
  // The comma decides between a parenthesised type and a one-element tuple, and empty parentheses
  // are a tuple with no elements.
  EXPECT_NE(type_of("(u8)").as<TypeParen>(), nullptr);
  EXPECT_NE(type_of("(u8,)").as<TypeTuple>(), nullptr);
  EXPECT_NE(type_of("()").as<TypeTuple>(), nullptr);
  EXPECT_NE(type_of("[u8]").as<TypeSlice>(), nullptr);
  EXPECT_NE(type_of("[u8; 3]").as<TypeArray>(), nullptr);
  EXPECT_NE(type_of("m!(x)").as<TypeMacro>(), nullptr);
  EXPECT_NE(type_of("dyn A + B").as<TypeTraitObject>(), nullptr);
  // A sum of traits without `dyn` is still read as a trait object, whereas a single name parses as
  // a path.
  EXPECT_NE(type_of("A + B").as<TypeTraitObject>(), nullptr);
  EXPECT_NE(type_of("impl A").as<TypeImplTrait>(), nullptr);
  EXPECT_NE(type_of("fn(u8)").as<TypeBareFn>(), nullptr);
  EXPECT_NE(type_of("_").as<TypeInfer>(), nullptr);
  EXPECT_NE(type_of("!").as<TypeNever>(), nullptr);

  // `&&str` is two references; `>>` closes two argument lists.
  TypeNode rr = type_of("&&str");
  const TypeReference* outer = rr.as<TypeReference>();
  ASSERT_NE(outer, nullptr);
  EXPECT_NE(outer->elem->as<TypeReference>(), nullptr);
  TypeNode nested = type_of("Vec<Vec<u8>>");
  const TypePathNode* vp = nested.as<TypePathNode>();
  ASSERT_NE(vp, nullptr);
  ASSERT_EQ(vp->path.segments.items[0].args.kind, PathArguments::Kind::Angle);
  const GenericArgument& inner = vp->path.segments.items[0].args.angle.args.items[0];
  EXPECT_NE(inner.type->as<TypePathNode>(), nullptr);

  // A reference takes one bound, not a sum: `&dyn A + B` is not a reference to `dyn A + B`.
  EXPECT_FALSE(parse_type(lex_ok("&dyn A + B")).ok());

  // Arguments are told apart by what follows the name. After `=`, a type gives AssocType and a
  // value such as `4` gives AssocConst; after `:` come the bounds of a constraint. The name may
  // have arguments of its own, as in `G<'b> = &'b u8`, so the parser cannot decide from the first
  // two tokens alone.
  TypeNode args = type_of("Tr<'a, u8, 3, Item = u8, N = 4, A: Clone, G<'b> = &'b u8>");
  const auto& a = args.as<TypePathNode>()->path.segments.items[0].args.angle.args.items;
  ASSERT_EQ(a.size(), 7u);
  EXPECT_EQ(a[0].kind, GenericArgument::Kind::Lifetime);
  EXPECT_EQ(a[1].kind, GenericArgument::Kind::Type);
  EXPECT_EQ(a[2].kind, GenericArgument::Kind::Const);
  EXPECT_EQ(a[3].kind, GenericArgument::Kind::AssocType);
  EXPECT_EQ(a[4].kind, GenericArgument::Kind::AssocConst);
  EXPECT_EQ(a[5].kind, GenericArgument::Kind::Constraint);
  EXPECT_EQ(a[6].kind, GenericArgument::Kind::AssocType);
  EXPECT_TRUE(a[6].has_name_args);

  TypeNode f = type_of("Fn(u8) -> u8");
  const PathArguments& pa = f.as<TypePathNode>()->path.segments.items[0].args;
  ASSERT_EQ(pa.kind, PathArguments::Kind::Paren);
  EXPECT_EQ(pa.paren.inputs.size(), 1u);
  EXPECT_TRUE(pa.paren.output);

  TypeNode bare = type_of("unsafe extern \"C\" fn(x: u8, ...) -> u8");
  const TypeBareFn* bf = bare.as<TypeBareFn>();
  ASSERT_NE(bf, nullptr);
  // The tokens before `fn` are kept as a flat list, so the ABI string counts as an entry of its
  // own. The `...` is stored apart from the inputs, which is why only one input is counted.
  EXPECT_EQ(bf->prefix.size(), 3u);  // `unsafe`, `extern`, `"C"`
  EXPECT_EQ(bf->inputs.size(), 1u);
  EXPECT_FALSE(bf->variadic.empty());
}

TEST(ParserStructure, InvisibleGroups) {
  // What a macro's `$t:ty` and `$e:expr` become.
  TokenSeq inner = lex_ok("Vec<u8>");
  TokenSeq wrapped;
  // Invisible groups cannot be written in source text, so the test wraps lexed tokens in them by
  // hand. Two layers have to give two nested nodes, otherwise emission would drop one.
  wrapped.push_group(GroupDelimiter::None, inner, SourceSpan{});
  TokenSeq twice;
  twice.push_group(GroupDelimiter::None, wrapped, SourceSpan{});
  Result<TypeNode> t = parse_type(twice);
  ASSERT_TRUE(t.ok());
  const TypeGroup* g = t->as<TypeGroup>();
  ASSERT_NE(g, nullptr);
  EXPECT_NE(g->elem->as<TypeGroup>(), nullptr);
  EXPECT_EQ(dump(to_token_seq(*t)), dump(twice));

  TokenSeq lit;
  lit.push_group(GroupDelimiter::None, lex_ok("\"a\""), SourceSpan{});
  Result<ExprNode> e = parse_expr(lit);
  ASSERT_TRUE(e.ok());
  ASSERT_NE(e->as<ExprGroup>(), nullptr);
  EXPECT_NE(e->as<ExprGroup>()->inner->as<ExprLit>(), nullptr);

  // An empty `$vis` before a field.
  TokenSeq field;
  // An empty invisible group in the visibility position means no visibility, so the field is
  // Inherited. The group itself must still be remembered, because the dump below expects it back
  // in the output.
  field.push_group(GroupDelimiter::None, TokenSeq(), SourceSpan{});
  field.append(lex_ok("a: u8"));
  TokenSeq item = lex_ok("struct S");
  item.push_group(GroupDelimiter::Brace, field, SourceSpan{});
  Result<InputItem> parsed = parse_input_item(item);
  ASSERT_TRUE(parsed.ok()) << error_of(parsed);
  EXPECT_EQ(parsed->body.fields.fields.size(), 1u);
  EXPECT_EQ(parsed->body.fields.fields.items[0].vis.kind, VisibilityNode::Kind::Inherited);
  EXPECT_EQ(dump(to_token_seq(*parsed)), dump(item));

  // A non-empty `$vis` and an attribute written `#[$meta]`.
  TokenSeq vis;
  vis.push_group(GroupDelimiter::None, lex_ok("pub(crate)"), SourceSpan{});
  TokenSeq meta;
  meta.push_group(GroupDelimiter::None, lex_ok("tarvo(rename = \"x\")"), SourceSpan{});
  // The item is assembled in pieces because only its middle parts sit in invisible groups: the
  // contents of the attribute's brackets and the visibility. Both are expected to parse as if the
  // groups were absent, yet to be emitted with them.
  TokenSeq src = lex_ok("#");
  src.push_group(GroupDelimiter::Bracket, meta, SourceSpan{});
  src.append(vis);
  src.append(lex_ok("struct S;"));
  Result<InputItem> wrapped_item = parse_input_item(src);
  ASSERT_TRUE(wrapped_item.ok()) << error_of(wrapped_item);
  EXPECT_EQ(wrapped_item->vis.kind, VisibilityNode::Kind::Restricted);
  ASSERT_EQ(wrapped_item->attrs.size(), 1u);
  EXPECT_EQ(wrapped_item->attrs[0].form, AttributeNode::Form::List);
  EXPECT_TRUE(path_is_ident(wrapped_item->attrs[0].path, "tarvo"));
  EXPECT_EQ(dump(to_token_seq(*wrapped_item)), dump(src));
}

TEST(ParserStructure, ExpressionShapes) {
  // Precedence: `a + b * c` is `a + (b * c)`; `-x as u8` casts the negation.
  ExprNode sum = expr_of("a + b * c");
  // In the tree the operator that binds more loosely is on top: `+` is the root and `b * c` is its
  // right operand.
  const ExprBinary* add = sum.as<ExprBinary>();
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->op.size(), 1u);
  EXPECT_EQ(add->op[0].ch, '+');
  EXPECT_NE(add->rhs->as<ExprBinary>(), nullptr);

  // Operators of equal precedence group to the left, so `a - b - c` has `a - b` as its left
  // operand. Grouping to the right would change the value.
  ExprNode left = expr_of("a - b - c");
  ASSERT_NE(left.as<ExprBinary>(), nullptr);
  EXPECT_NE(left.as<ExprBinary>()->lhs->as<ExprBinary>(), nullptr);

  ExprNode cast = expr_of("-x as u8");
  ASSERT_NE(cast.as<ExprCast>(), nullptr);
  EXPECT_NE(cast.as<ExprCast>()->expr->as<ExprUnary>(), nullptr);

  // The operator is a list of punctuation tokens, two for `>>`, so each keeps its own span and
  // spacing.
  ExprNode shift = expr_of("a >> b");
  ASSERT_NE(shift.as<ExprBinary>(), nullptr);
  EXPECT_EQ(shift.as<ExprBinary>()->op.size(), 2u);

  ExprNode call = expr_of("Self::new(a, Self::LEN)");
  const ExprCall* c = call.as<ExprCall>();
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c->func->as<ExprPath>(), nullptr);
  EXPECT_EQ(c->args.size(), 2u);

  EXPECT_NE(expr_of("a.b").as<ExprField>(), nullptr);
  EXPECT_NE(expr_of("a[0]").as<ExprIndex>(), nullptr);
  EXPECT_NE(expr_of("(a)").as<ExprParen>(), nullptr);
  // A method call and a struct literal have no node of their own here and are held as raw tokens,
  // whereas a plain field access, an index and parentheses are structured.
  EXPECT_NE(expr_of("a.b()").as<ExprVerbatim>(), nullptr);
  EXPECT_NE(expr_of("S { a: 1 }").as<ExprVerbatim>(), nullptr);
  // The base of a field access after a method call is the whole call.
  ExprNode chain = expr_of("a.b().c");
  ASSERT_NE(chain.as<ExprField>(), nullptr);
  EXPECT_EQ(print_tokens(to_token_seq(*chain.as<ExprField>()->base)), "a . b ()");
}

// Where an expression ends inside a longer sequence, as an attribute value reader sees it.
TEST(ParserStructure, ExpressionExtent) {
  struct Case {
    const char* src;
    const char* taken;
  };
  // A comma ends the expression unless it belongs to it. In `foo::<A, B>` the `::` opens an
  // argument list, so the comma inside is taken. In `a < b, c > d` there is no `::`, so `<` is a
  // comparison and parsing stops before the comma.
  const Case cases[] = {
      {"foo::<A, B>, x", "foo ::< A , B >"},
      {"|a, b| a, y = 2", "| a , b | a"},
      {"a < b, c > d", "a < b"},
      {"\"s\", z", "\"s\""},
      {"if a { b } else { c }, d", "if a { b } else { c }"},
      {"S { a: 1 }, d", "S { a : 1 }"},
      {"x => y", "x"},
      {"a..b, c", "a .. b"},
  };
  for (const Case& c : cases) {
    TokenSeq in = lex_ok(c.src);
    // Calls the stream's own `parse_expr`, which stops where the expression ends and leaves the
    // rest unread. The free function of the same name would report the remaining tokens as
    // unexpected.
    ParseStream s(in, SourceSpan{});
    Result<ExprNode> e = s.parse_expr();
    ASSERT_TRUE(e.ok()) << c.src << "\n" << error_of(e);
    EXPECT_EQ(print_tokens(to_token_seq(*e)), c.taken) << c.src;
  }

  // No struct literal in the head of an `if`: `x == S {}` ends before the body.
  ExprNode e = expr_of("if x == S {} else {}");
  EXPECT_NE(e.as<ExprVerbatim>(), nullptr);
}

// ---- Errors ------------------------------------------------------------------------

TEST(ParserErrors, Items) {
  struct Case {
    const char* src;
    const char* error;
  };
  // When tokens run out inside a group, the error points at its closing bracket: in `struct S { a:
  // }` that is column 15. When they run out at the top level there is no such token, and the
  // position is 0:0.
  const Case cases[] = {
      {"", "0:0: unexpected end of input, expected `struct`, `enum`, or `union`"},
      {"fn f() {}", "1:1: expected `struct`, `enum`, or `union`"},
      {"#![x] struct S;", "1:2: an inner attribute is not permitted in this context"},
      {"struct S { a: u8 b: u8 }", "1:18: expected `,`"},
      {"struct S { a u8 }", "1:14: expected `:`"},
      {"struct S { fn: u8 }", "1:12: expected identifier, found keyword `fn`"},
      // After the binder of a trait object without `dyn` only the trait path may follow.
      {"struct S(for<'a> ?Sized);", "1:18: expected identifier"},
      {"struct S(for<'a> for<'b> Fn(&'b u8));", "1:18: expected identifier, found keyword `for`"},
      {"struct S { a: }", "1:15: unexpected end of input, expected type"},
      {"struct S(u8)", "0:0: unexpected end of input, expected `;`"},
      {"struct S(u8); x", "1:15: unexpected token"},
      {"struct S<T { }", "1:12: expected `,` or `>`"},
      {"struct S = 1;", "1:10: expected `where`, `{`, `(`, or `;` after struct name"},
      {"enum E { A = }", "1:14: unexpected end of input, expected expression"},
      {"enum E { pub A }", "1:10: visibility is not permitted on enum variants"},
      {"struct S { a: Vec<u8 }", "1:22: unexpected end of input, expected `,` or `>`"},
      {"struct S { a: [u8; ] }", "1:20: unexpected end of input, expected expression"},
      {"struct S { a: *u8 }", "1:16: expected `mut` or `const` keyword in raw pointer type"},
      {"struct S<T> where T { }", "1:21: expected `:`"},
      {"#[] struct S;", "1:3: unexpected end of input, expected identifier"},
      {"#[a b] struct S;", "1:5: expected `=`, parentheses, or `]`"},
  };
  for (const Case& c : cases) {
    Result<TokenSeq> toks = lex(c.src);
    // These sources are malformed items but valid token sequences. Asserting that they lex makes
    // sure the error compared below comes from the parser.
    ASSERT_TRUE(toks.ok()) << c.src;
    EXPECT_EQ(error_of(parse_input_item(*toks)), c.error) << c.src;
  }
}

TEST(ParserErrors, Fragments) {
  // These entry points expect the fragment to use up the whole input, so a second `u8` is an
  // unexpected token. In `a::` the trailing separator is left unread, and the error names its
  // first colon instead of a missing segment. A chained comparison is reported at the second
  // operator, column 8.
  EXPECT_EQ(error_of(parse_where_predicates(lex_ok("T"))), "0:0: unexpected end of input, expected `:`");
  EXPECT_EQ(error_of(parse_where_predicates(lex_ok("T: A B"))), "1:6: expected `,`");
  EXPECT_EQ(error_of(parse_type(lex_ok("Vec<"))), "0:0: unexpected end of input, expected type");
  EXPECT_EQ(error_of(parse_type(lex_ok("u8 u8"))), "1:4: unexpected token");
  EXPECT_EQ(error_of(parse_path(lex_ok("a::"))), "1:2: unexpected token");
  EXPECT_EQ(error_of(parse_expr_path(lex_ok("a::<u8>"))), "ok");
  EXPECT_EQ(error_of(parse_expr(lex_ok("a == b == c"))), "1:8: comparison operators cannot be chained");
  EXPECT_EQ(error_of(parse_expr(lex_ok("a..b..c"))), "1:5: unexpected token");
  EXPECT_EQ(error_of(parse_expr(lex_ok("0..="))), "0:0: unexpected end of input, inclusive range with no end");
  EXPECT_EQ(error_of(parse_expr(lex_ok("f(a b)"))), "1:5: expected `,`");
  EXPECT_EQ(error_of(parse_expr(lex_ok("if a b"))), "1:6: expected `{`");
  EXPECT_EQ(error_of(parse_expr(lex_ok("a."))), "0:0: unexpected end of input, expected identifier");
}

// Malformed and hostile input ends in an error, never in a crash or an unbounded recursion.
TEST(ParserErrors, HostileInput) {
  // Ampersands and angle brackets are punctuation, so the lexer's limit on nested delimiters does
  // not stop this input. The parser has to count its own depth, or each `&` would cost another
  // level of recursion.
  const std::string deep_types = "struct S { a: " + std::string(5000, '&') + "u8 }";
  EXPECT_FALSE(parse_input_item(lex_ok(deep_types)).ok());
  std::string angles = "struct S { a: ";
  for (int i = 0; i < 3000; ++i) angles += "V<";
  angles += "u8";
  for (int i = 0; i < 3000; ++i) angles += ">";
  angles += " }";
  EXPECT_FALSE(parse_input_item(lex_ok(angles)).ok());
  // Deeper than the lexer would build; the token buffer from the compiler has no such limit.
  TokenSeq parens = lex_ok("u8");
  for (int i = 0; i < 1000; ++i) {
    TokenSeq outer;
    // Wraps the sequence in one more group per round, alternating real parentheses with invisible
    // groups so that both count towards the limit. Moving the tokens in keeps the cost of a round
    // independent of the depth reached, and `parens` is assigned again before its next use.
    outer.push_group(i % 2 ? GroupDelimiter::Parenthesis : GroupDelimiter::None, std::move(parens), SourceSpan{});
    parens = std::move(outer);
  }
  EXPECT_FALSE(parse_type(parens).ok());
  EXPECT_FALSE(parse_expr(parens).ok());
  EXPECT_FALSE(parse_expr(lex_ok(std::string(5000, '-') + "1")).ok());
  // Assignment groups to the right, so each ` = a` opens a further nested operand, unlike the sums
  // tested below.
  std::string assigns = "a";
  for (int i = 0; i < 3000; ++i) assigns += " = a";
  EXPECT_FALSE(parse_expr(lex_ok(assigns)).ok());
  // Operator and postfix chains nest the tree as deeply as brackets do:
  // a modest one is fine, a huge one is refused.
  std::string chain = "a";
  // Each repetition adds two postfix steps, `?` and `.b`, so the accepted chain has 200 of them.
  // The second loop extends the same string by 5000 repetitions. Even a parser that handles
  // postfix steps in a loop builds a tree this deep, and later recursive walks such as emission
  // have to get through it.
  for (int i = 0; i < 100; ++i) chain += "?.b";
  EXPECT_TRUE(parse_expr(lex_ok(chain)).ok());
  for (int i = 0; i < 5000; ++i) chain += "?.b";
  EXPECT_FALSE(parse_expr(lex_ok(chain)).ok());
  std::string sum = "a";
  for (int i = 0; i < 200; ++i) sum += " + a";
  EXPECT_TRUE(parse_expr(lex_ok(sum)).ok());
  for (int i = 0; i < 5000; ++i) sum += " + a";
  EXPECT_FALSE(parse_expr(lex_ok(sum)).ok());

  // Every prefix of a rich item either parses or fails cleanly.
  const std::string rich =
      "#[a(b)] pub(crate) struct S<'a, T: for<'b> Fn(&'b u8) -> u8 + ?Sized, const N: usize = { 1 }> "
      "where T: Tr<Item = u8>, [u8; N]: Sized { a: <T as Tr>::A, b: [u8; N * 2], c: fn(u8, ...), d: m!(x) }";
  TokenSeq all = lex_ok(rich);
  // Cuts the item after each top-level token, from no tokens up to the full sequence. Groups stay
  // whole, so the cuts fall between parts such as attributes, generics and the body. Only the full
  // sequence must succeed; for the others it is enough that the call returns.
  for (size_t n = 0; n <= all.size(); ++n) {
    TokenSeq part;
    for (size_t i = 0; i < n; ++i) part.push(all[i]);
    Result<InputItem> r = parse_input_item(part);
    if (n == all.size()) {
      EXPECT_TRUE(r.ok()) << error_of(r);
    }
  }
}

// Parsing and emitting grow with the input, not faster: ten times the fields
// take about ten times as long (a quadratic step would take a hundred).
TEST(ParserErrors, TimeIsLinearInTheInput) {
  // Builds a struct with `n` fields that differ only in name. Each has an attribute, a restricted
  // visibility and a nested type, so the input grows in proportion to `n` and the work per field
  // stays alike.
  auto wide = [](int n) {
    std::string src = "#[tarvo(bound = \"T: A\")] pub struct S<'a, T: Clone> where T: Send {";
    for (int i = 0; i < n; ++i) {
      src += "#[tarvo(default = \"d\", skip_serializing_if = \"f\")] pub(crate) f" + std::to_string(i) +
             ": Option<Vec<(&'a [u8; N * 2 + 1], <T as Tr<Item = u8>>::Out, fn(u8) -> Box<dyn Fn() + Send>)>>,";
    }
    return lex_ok(src + "}");
  };
  // Times parsing and emission together and keeps the fastest round, since interruptions by the
  // system can only make a round slower. Lexing is done beforehand and is not measured.
  auto seconds = [](const TokenSeq& in, int rounds) {
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
      const auto t0 = std::chrono::steady_clock::now();
      Result<InputItem> item = parse_input_item(in);
      EXPECT_TRUE(item.ok());
      TokenSeq out = to_token_seq(*item);
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
  };
  // The small input gets three rounds because short measurements are noisier, and a small time
  // that came out too long would make the ratio look better than it is.
  const double small = seconds(wide(100), 3);
  const double large = seconds(wide(1000), 1);
  ASSERT_GT(small, 0);
  // The limit of 40 lies between the ratio of about 10 expected for linear growth and the 100 of a
  // quadratic step, leaving room for noise on a busy machine.
  EXPECT_LT(large / small, 40.0) << "100: " << small << "s, 1000: " << large << "s";
}

// ---- Building and emitting nodes made by the system -----------------------------------

TEST(ParserNodes, ConstructedNodes) {
  // The name is passed with its apostrophe and printed without a gap after it, as the apostrophe
  // is joint with the identifier.
  EXPECT_EQ(print_tokens(to_token_seq(LifetimeNode::make("'de", SourceSpan{}))), "'de");
  EXPECT_EQ(LifetimeNode::make("'a", SourceSpan{}).text(), "'a");

  // `push_segment` adds the `::` along with the new name, and the `r#` prefix stays part of the
  // identifier's text.
  PathNode p = PathNode::from_ident(IdentToken("r#Foo", SourceSpan{}));
  p.push_segment(IdentToken("serialize", SourceSpan{}), SourceSpan{});
  EXPECT_EQ(print_tokens(to_token_seq(p)), "r#Foo :: serialize");

  MemberNode named{IdentToken("a", SourceSpan{}), {}};
  // A tuple field index has to come out as a bare integer literal. A type suffix would make it
  // invalid as a field name in Rust, hence the check of the exact text.
  MemberNode index{uint32_t{3}, SourceSpan{}};
  EXPECT_EQ(print_tokens(to_token_seq(named)), "a");
  TokenSeq idx = to_token_seq(index);
  ASSERT_EQ(idx.size(), 1u);
  ASSERT_NE(idx[0].literal(), nullptr);
  EXPECT_EQ(idx[0].literal()->text, "3");

  // An empty where clause writes nothing; a parameter list gets brackets
  // even when the item had none.
  GenericsDecl g;
  // `ensure_where_clause` creates the clause even if nothing is added to it later. Printing
  // nothing for an empty one means callers can ask for it without leaving a stray `where` in the
  // output.
  g.ensure_where_clause();
  EXPECT_TRUE(to_token_seq(*g.where_clause).empty());
  EXPECT_TRUE(to_token_seq(g).empty());
  GenericParamDecl lt;
  lt.kind = GenericParamDecl::Kind::Lifetime;
  lt.lifetime = LifetimeNode::make("'a", SourceSpan{});
  lt.lifetime_bounds.items.push_back(LifetimeNode::make("'b", SourceSpan{}));
  // Parameters are added straight to `items`, with no separators or angle brackets. Emission has
  // to fill in what is missing, which gives the comma and both brackets in the expected text. `t`
  // sets no kind and prints as a type parameter.
  g.params.items.push_back(lt);
  GenericParamDecl t;
  t.ident = IdentToken("T", SourceSpan{});
  g.params.items.push_back(t);
  EXPECT_EQ(print_tokens(to_token_seq(g)), "< 'a : 'b , T >");

  // Generics never include the where clause.
  InputItem item = item_of("struct S<T> where T: A { t: T }");
  // The item itself has to place the clause, before or after its fields, so emitting the generics
  // alone must not write it.
  EXPECT_EQ(print_tokens(to_token_seq(item.generics)), "< T >");

  // A qualified self built at position 0 reads `<Ty>::rest`.
  TypeNode assoc = type_of("Self::LEN");
  TypePathNode tp = *assoc.as<TypePathNode>();
  TypePathNode q;
  // `type` is written through straight after `emplace`, so a default qualified self must already
  // own a node to assign to. Its position is left at the default, which prints as the form without
  // a trait.
  q.qself.emplace();
  *q.qself->type = type_of("Node<T>");
  // In `Self::LEN` the separator at index 0 is the `::` after `Self`. It is reused as the leading
  // separator of the new path, whose only segment is `LEN`.
  q.path.leading = tp.path.segments.seps[0];
  q.path.segments.items.push_back(tp.path.segments.items[1]);
  EXPECT_EQ(print_tokens(to_token_seq(q)), "< Node < T > > :: LEN");
}

TEST(ParserNodes, GeneratedPaths) {
  // The plain function returns a Result for the caller to examine, while the unchecked ones return
  // the node itself and have no place for an error.
  Result<TypePathNode> t = parse_generated_type_path(lex_ok("Node<'a, T>"));
  ASSERT_TRUE(t.ok());
  EXPECT_EQ(t->path.segments.size(), 1u);
  TypePathNode q = parse_generated_type_path_unchecked(lex_ok("<T as _tarvo::Deserialize>::deserialize"));
  ASSERT_TRUE(q.qself);
  // The trait path `_tarvo::Deserialize` has two segments, so the position is 2 and `deserialize`
  // is the first segment outside the angle brackets.
  EXPECT_EQ(q.qself->position, 2u);
  PathNode p = parse_generated_path_unchecked(lex_ok("_tarvo::Deserialize<'de>"));
  EXPECT_EQ(p.segments.size(), 2u);
  // With no Result to return, the unchecked form throws `Stop` when the tokens do not form a path;
  // here the `+` is left over after `a`.
  EXPECT_THROW(parse_generated_type_path_unchecked(lex_ok("a +")), Stop);
}

}  // namespace
}  // namespace tarvo
