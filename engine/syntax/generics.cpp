/*
 * Writes a declaration's parameters in the forms an impl needs. The views share one list writer
 * and differ in the function that prints a parameter: in full for the impl, by name alone for a
 * use of the type. Order and commas come from that writer, not from the declaration, so both lists
 * agree position by position.
 */
#include "syntax/generics.h"

namespace tarvo {
namespace {

PunctToken call_site_punct(char c, PunctSpacing spacing = PunctSpacing::Alone) {
  return PunctToken(c, spacing, SourceSpan::call_site());
}

bool is_lifetime(const GenericParamDecl& p) { return p.kind == GenericParamDecl::Kind::Lifetime; }

// Calls `f` for every parameter, lifetimes first, each group in
// declaration order: the language wants lifetimes before the others.
template <class F>
void for_each_lifetimes_first(const GenericsDecl& g, F f) {
  // Two passes keep the order within each group: `<T, 'a, N>` is visited as 'a, T, N.
  for (const GenericParamDecl& p : g.params.items) {
    if (is_lifetime(p)) f(p);
  }
  for (const GenericParamDecl& p : g.params.items) {
    if (!is_lifetime(p)) f(p);
  }
}

// A parameter as an impl declares it: bounds kept, attributes and
// defaults dropped.
void emit_impl_param(TokenSeq& out, const GenericParamDecl& p) {
  switch (p.kind) {
    case GenericParamDecl::Kind::Lifetime:
      p.lifetime.to_tokens(out);
      // A written colon is kept even with no bounds after it, and bounds that were added without a
      // colon get one at the call site.
      if (p.colon || !p.lifetime_bounds.empty()) {
        out.push(p.colon ? *p.colon : call_site_punct(':'));
        emit_punctuated(out, p.lifetime_bounds, '+');
      }
      return;
    case GenericParamDecl::Kind::Type:
      out.push(p.ident);
      if (p.colon || !p.bounds.empty()) {
        out.push(p.colon ? *p.colon : call_site_punct(':'));
        emit_punctuated(out, p.bounds, '+');
      }
      return;
    case GenericParamDecl::Kind::Const:
      // A parameter with no `const` keyword token of its own has an empty text here and gets a
      // call-site keyword.
      out.push(p.const_kw.text.empty() ? IdentToken("const", SourceSpan::call_site()) : p.const_kw);
      out.push(p.ident);
      out.push(p.colon ? *p.colon : call_site_punct(':'));
      // Dereferenced without a test, so a const parameter must have its type set.
      p.const_type->to_tokens(out);
      return;
  }
}

// A parameter as a use of the type names it.
void emit_param_name(TokenSeq& out, const GenericParamDecl& p) {
  if (is_lifetime(p)) {
    p.lifetime.to_tokens(out);
  } else {
    out.push(p.ident);
  }
}

// Commas are made here because the declared ones follow the declared order. One goes before each
// parameter but the first, so no trailing comma is left.
template <class EmitParam>
void emit_angle_list(TokenSeq& out, const GenericsDecl& g, EmitParam emit_param) {
  out.push(call_site_punct('<'));
  bool first = true;
  for_each_lifetimes_first(g, [&](const GenericParamDecl& p) {
    if (!first) out.push(call_site_punct(','));
    first = false;
    emit_param(out, p);
  });
  out.push(call_site_punct('>'));
}

}  // namespace

void ImplGenericsView::to_tokens(TokenSeq& out) const {
  if (generics->params.empty()) return;
  emit_angle_list(out, *generics, emit_impl_param);
}

void TypeGenericsView::to_tokens(TokenSeq& out) const {
  if (generics->params.empty()) return;
  emit_angle_list(out, *generics, emit_param_name);
}

void TurbofishView::to_tokens(TokenSeq& out) const {
  if (generics->params.empty()) return;
  // The first colon is joint so that the pair reads as one `::`.
  out.push(call_site_punct(':', PunctSpacing::Joint));
  out.push(call_site_punct(':'));
  emit_angle_list(out, *generics, emit_param_name);
}

void WhereClauseView::to_tokens(TokenSeq& out) const {
  // A `where` with no predicates is dropped whole, keyword included.
  if (!generics->where_clause || generics->where_clause->predicates.empty()) return;
  generics->where_clause->to_tokens(out);
}

}  // namespace tarvo
