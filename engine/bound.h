// Where predicates for generated implementations.
//
// A generated implementation is generic over the item's own parameters and
// needs predicates that make them usable: the explicit `bound`s of fields,
// variants and container, or inferred `T: Trait` predicates for exactly the
// type parameters the relevant fields use. Every operation takes the
// generics by reference and returns a new GenericsDecl; the input is never
// changed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "internals/ast.h"
#include "syntax/tree.h"

namespace tarvo::bound {

// Whether a field takes part in bound inference; `variant` is null for a
// struct's fields.
using FieldFilter = std::function<bool(const attr::Field& field, const attr::Variant* variant)>;

// A copy in which every type parameter loses its `= default`. Const
// parameters keep theirs.
GenericsDecl without_defaults(const GenericsDecl& generics);

// A copy with a where clause ensured and a copy of each predicate appended.
template <class Predicates>
GenericsDecl with_where_predicates(const GenericsDecl& generics, const Predicates& predicates);

// A copy with a where clause ensured and, for every field of
// `ast::Data::all_fields`, the predicates `from_field(field.attrs)` gives
// (a nullable pointer or optional to a sequence) appended.
template <class FromField>
GenericsDecl with_where_predicates_from_fields(const ast::Container& cont, const GenericsDecl& generics,
                                               FromField&& from_field);

// For an enum, a copy with a where clause ensured and each variant's
// predicates appended in order; for a struct, an unchanged copy.
template <class FromVariant>
GenericsDecl with_where_predicates_from_variants(const ast::Container& cont, const GenericsDecl& generics,
                                                 FromVariant&& from_variant);

// Infers `T: bound` for the type parameters used by the fields `filter`
// accepts, then `T::Assoc: bound` for every field typed as an associated
// type of a parameter, in the order met.
GenericsDecl with_bound(const ast::Container& cont, const GenericsDecl& generics, const FieldFilter& filter,
                        const PathNode& bound);

// The read-only walk behind `with_bound`: which type parameters the walked
// field types mention, and which field types are associated types of a
// parameter. Lives on the stack for one `with_bound` call; the recorded
// type paths point into the walked fields.
struct FindTyParams {
  std::unordered_set<std::string> all_type_params;
  std::unordered_set<std::string> relevant_type_params;
  std::vector<const TypePathNode*> associated_type_usage;

  void visit_field(const TypeNode& field_type);
  void visit_path(const PathNode& path);
  void visit_type(const TypeNode& ty);
  void visit_type_param_bound(const TypeParamBound& bound);
  void visit_path_segment(const PathSegment& segment);
  void visit_path_arguments(const PathArguments& arguments);
  void visit_return_type(const ReturnType& output);
  void visit_macro(const TypeMacro& mac);
};

// `#bounded: #bound` with no `for<..>`, the colon at the call site and
// exactly one plain trait bound.
WherePredicateNode make_where_bounded_type(const TypePathNode& bounded, const PathNode& bound);

// `#ident<#args>` with one argument per generic parameter of the item, the
// brackets always written (`S<>`). Stops the expansion at a const
// parameter.
TypeNode type_of_item(const ast::Container& cont);

// A copy with `type_of_item(cont): bound` appended.
GenericsDecl with_self_bound(const ast::Container& cont, const GenericsDecl& generics, const PathNode& bound);

// A fresh lifetime parameter (`'__a`) first, which every other lifetime and
// type parameter gets as an extra bound.
GenericsDecl with_lifetime_bound(const GenericsDecl& generics, std::string_view lifetime);

// ---- Template implementations ------------------------------------------------------

namespace detail {
void append_predicate(WhereClauseNode& where, WherePredicateNode predicate);
}  // namespace detail

template <class Predicates>
GenericsDecl with_where_predicates(const GenericsDecl& generics, const Predicates& predicates) {
  GenericsDecl out = generics;
  WhereClauseNode& where = out.ensure_where_clause();
  for (const WherePredicateNode& predicate : predicates) detail::append_predicate(where, predicate);
  return out;
}

template <class FromField>
GenericsDecl with_where_predicates_from_fields(const ast::Container& cont, const GenericsDecl& generics,
                                               FromField&& from_field) {
  GenericsDecl out = generics;
  WhereClauseNode& where = out.ensure_where_clause();
  cont.data.for_each_field([&](const ast::Field& field) {
    const auto& predicates = from_field(field.attrs);
    if (predicates) {
      for (const WherePredicateNode& predicate : *predicates) detail::append_predicate(where, predicate);
    }
  });
  return out;
}

template <class FromVariant>
GenericsDecl with_where_predicates_from_variants(const ast::Container& cont, const GenericsDecl& generics,
                                                 FromVariant&& from_variant) {
  GenericsDecl out = generics;
  if (!cont.data.is_enum()) return out;
  WhereClauseNode& where = out.ensure_where_clause();
  for (const ast::Variant& variant : cont.data.variants) {
    const auto& predicates = from_variant(variant.attrs);
    if (predicates) {
      for (const WherePredicateNode& predicate : *predicates) detail::append_predicate(where, predicate);
    }
  }
  return out;
}

}  // namespace tarvo::bound
