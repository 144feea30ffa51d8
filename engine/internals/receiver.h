// Rewriting `Self` into the concrete self type of the item.
//
// Generated code repeats field types and bounds outside the item (helper
// structs, where clauses, visitors) where `Self` would mean something else
// or nothing at all, so both generators first replace every `Self` in the
// field types, the type parameters' bounds and the where clause by the
// item's own type (`Node<'a, T>`). Macro invocations are left as written:
// their tokens are not types yet.
#pragma once

#include "syntax/tree.h"

namespace tarvo::receiver {

// Rewrites `item` in place: generics first, then the body (not a union's).
void replace_receiver(InputItem& item);

// The mutable walk behind `replace_receiver`. Borrows the self type for the
// duration of one walk; create it on the stack and drop it afterwards.
class ReplaceReceiver {
 public:
  explicit ReplaceReceiver(const TypePathNode& self_type);

  // A fresh copy of the self type with every token at `span`.
  TypePathNode self_ty(SourceSpan span) const;

  void visit_generics_mut(GenericsDecl& generics);
  void visit_data_mut(ItemBody& body);
  void visit_type_mut(TypeNode& ty);
  void visit_type_mut_impl(TypeNode& ty);
  void visit_type_param_bound_mut(TypeParamBound& bound);
  void visit_path_mut(PathNode& path);
  void visit_path_arguments_mut(PathArguments& args);
  void visit_expr_mut(ExprNode& expr);
  void visit_expr_path_mut(PathExprNode& path);

  // `Self::Assoc` -> `<Node<T>>::Assoc`.
  void self_to_qself(std::optional<QSelf>& qself, PathNode& path);
  // `Self` (expression) or `Self<..>` (type) -> `Node::<T>`.
  void self_to_expr_path(PathNode& path);

 private:
  // Rules 2-4 for a path that may carry a qualified self; then the walk
  // into what remains.
  void visit_qualified_path_mut(std::optional<QSelf>& qself, PathNode& path);
  void visit_bounds_mut(Bounds& bounds);

  [[maybe_unused]] const TypePathNode* self_type_;
  TokenSeq self_tokens_;
};

}  // namespace tarvo::receiver
