/*
 * Generates dead `match` statements that mention the fields and construct the variants of a
 * container. Each matches on a `None`, so the arm with the real content is type-checked but does
 * not run. The entry point joins two independent parts: reading fields, chosen by data kind and
 * packing, and building variants, which yields nothing for structs. Both fill quote templates with
 * parallel lists of members and positional placeholder names.
 */
#include "pretend.h"

#include <string>

#include "syntax/generics.h"
#include "syntax/quote.h"
#include "syntax/text.h"

namespace tarvo::pretend {

namespace {

std::vector<MemberNode> members_of(const std::vector<ast::Field>& fields) {
  // Keeps the field order, because templates pair this list with the placeholders by index.
  std::vector<MemberNode> members;
  members.reserve(fields.size());
  for (const ast::Field& field : fields) members.push_back(field.member);
  return members;
}

// `__v0`, `__v1`, ...: one binding per field, by position.
std::vector<IdentToken> placeholders_of(const std::vector<ast::Field>& fields) {
  std::vector<IdentToken> placeholders;
  placeholders.reserve(fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string index = std::to_string(i);
    // Names come from the index, so tuple fields, which have no identifier, get one as well.
    placeholders.emplace_back(format_text("__v{}", {index}), SourceSpan::call_site());
  }
  return placeholders;
}

}  // namespace

TokenSeq pretend_used(const ast::Container& cont, bool is_packed) {
  TokenSeq out = pretend_fields_used(cont, is_packed);
  out.append(pretend_variants_used(cont));
  return out;
}

TokenSeq pretend_fields_used(const ast::Container& cont, bool is_packed) {
  // Enums are handled before packing is looked at, so `is_packed` has no effect on them.
  if (cont.data.is_enum()) return pretend_fields_used_enum(cont, cont.data.variants);
  if (cont.data.style == ast::Style::Unit) return {};
  return is_packed ? pretend_fields_used_struct_packed(cont, cont.data.fields)
                   : pretend_fields_used_struct(cont, cont.data.fields);
}

TokenSeq pretend_fields_used_struct(const ast::Container& cont, const std::vector<ast::Field>& fields) {
  // Two fields `a` and `b` give `Some(Node { a: __v0, b: __v1 }) => {}`. The brace form also fits
  // tuple structs, where the members are `0`, `1` and so on. Matching through `&Node` makes the
  // placeholders references, so nothing is moved.
  static const quote::Template t(R"(
      match _tarvo::__private229::None::<&#ident #ty_generics> {
          _tarvo::__private229::Some(#ident { #(#members: #placeholders),* }) => {}
          _ => {}
      })");
  const TypeGenericsView ty_generics{cont.generics};
  const std::vector<MemberNode> members = members_of(fields);
  const std::vector<IdentToken> placeholders = placeholders_of(fields);
  return t({{"ident", cont.ident}, {"ty_generics", ty_generics}, {"members", members},
            {"placeholders", placeholders}});
}

// A packed struct's fields may be unaligned, so they cannot be bound by
// reference; taking their raw addresses still counts as a use.
TokenSeq pretend_fields_used_struct_packed(const ast::Container& cont, const std::vector<ast::Field>& fields) {
  // `__v` holds the reference to the whole struct, and the `_` patterns name the members without
  // binding anything.
  static const quote::Template t(R"(
      match _tarvo::__private229::None::<&#ident #ty_generics> {
          _tarvo::__private229::Some(__v @ #ident { #(#members: _),* }) => {
              #(let _ = _tarvo::__private229::ptr::addr_of!(__v.#members);)*
          }
          _ => {}
      })");
  const TypeGenericsView ty_generics{cont.generics};
  const std::vector<MemberNode> members = members_of(fields);
  return t({{"ident", cont.ident}, {"ty_generics", ty_generics}, {"members", members}});
}

TokenSeq pretend_fields_used_enum(const ast::Container& cont, const std::vector<ast::Variant>& variants) {
  static const quote::Template arm_t(R"(
      _tarvo::__private229::Some(#ident::#variant { #(#members: #placeholders),* }) => {})");
  static const quote::Template t(R"(
      match _tarvo::__private229::None::<&#ident #ty_generics> {
          #(#arms)*
          _ => {}
      })");
  std::vector<TokenSeq> arms;
  for (const ast::Variant& variant : variants) {
    // A unit variant has no field to read; the trailing `_` arm covers it, and an enum of only
    // unit variants gets that arm alone.
    if (variant.style == ast::Style::Unit) continue;
    const std::vector<MemberNode> members = members_of(variant.fields);
    const std::vector<IdentToken> placeholders = placeholders_of(variant.fields);
    arms.push_back(arm_t({{"ident", cont.ident}, {"variant", variant.ident}, {"members", members},
                          {"placeholders", placeholders}}));
  }
  const TypeGenericsView ty_generics{cont.generics};
  return t({{"ident", cont.ident}, {"ty_generics", ty_generics}, {"arms", arms}});
}

TokenSeq pretend_variants_used(const ast::Container& cont) {
  if (!cont.data.is_enum()) return {};
  static const quote::Template struct_pattern_t(R"({ #(#members: #placeholders),* })");
  static const quote::Template tuple_pattern_t(R"((#(#placeholders),*))");
  // The comma inside the repetition matters: one field gives `(__v0,)`, a one-element tuple, where
  // `(__v0)` would be just a parenthesised name. No fields give `()`. The `None` has no written
  // type; it is inferred from the pattern and the constructor's parameters.
  static const quote::Template t(R"(
      match _tarvo::__private229::None {
          _tarvo::__private229::Some((#(#placeholders,)*)) => {
              let _ = #ident::#variant #turbofish #pattern;
          }
          _ => {}
      })");
  const TurbofishView turbofish{cont.generics};
  TokenSeq out;
  for (const ast::Variant& variant : cont.data.variants) {
    const std::vector<MemberNode> members = members_of(variant.fields);
    const std::vector<IdentToken> placeholders = placeholders_of(variant.fields);
    TokenSeq pattern;
    switch (variant.style) {
      case ast::Style::Struct:
        struct_pattern_t.expand(pattern, {{"members", members}, {"placeholders", placeholders}});
        break;
      case ast::Style::Tuple:
      case ast::Style::Newtype:
        tuple_pattern_t.expand(pattern, {{"placeholders", placeholders}});
        break;
      // An empty pattern leaves just the path, which already builds a unit variant.
      case ast::Style::Unit:
        break;
    }
    t.expand(out, {{"placeholders", placeholders}, {"ident", cont.ident}, {"variant", variant.ident},
                   {"turbofish", turbofish}, {"pattern", pattern}});
  }
  return out;
}

}  // namespace tarvo::pretend
