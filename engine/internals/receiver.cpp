/*
 * Walks the generics and body of an item and puts the item's own type where its source says
 * `Self`. The self type is built once, kept as tokens, and parsed again at the span of each `Self`
 * found, so every replacement owns its nodes. Types, paths, bounds and array length expressions
 * call one another recursively. A bare `Self` type is swapped whole, while longer or
 * argument-carrying paths are edited in place before their remaining arguments are walked.
 */
#include "internals/receiver.h"

#include <type_traits>
#include <variant>

#include "internals/respan.h"
#include "syntax/generics.h"
#include "syntax/parser.h"

namespace tarvo::receiver {
namespace {

bool is_self_led(const std::optional<QSelf>& qself, const PathNode& path) {
  return !qself && !path.leading && !path.segments.empty() && path.segments.items[0].ident.text == "Self";
}

// `Self<T>` and `Self::Item` both fail here and take the path route instead.
bool is_bare_self(const TypePathNode& p) {
  return is_self_led(p.qself, p.path) && p.path.segments.size() == 1 && p.path.segments.items[0].args.empty();
}

TypePathNode build_self_type(const InputItem& item) {
  TokenSeq tokens;
  // Emitting the name and then its generic arguments gives tokens such as `Node<'a, T>`, which
  // parse as one type path.
  tokens.push(item.ident);
  emit(tokens, TypeGenericsView{&item.generics});
  return parse_generated_type_path_unchecked(tokens);
}

}  // namespace

void replace_receiver(InputItem& item) {
  // The self type is taken from the item before the walk starts changing it, and must outlive the
  // visitor, which keeps its address.
  TypePathNode self_type = build_self_type(item);
  ReplaceReceiver visitor(self_type);
  visitor.visit_generics_mut(item.generics);
  visitor.visit_data_mut(item.body);
}

ReplaceReceiver::ReplaceReceiver(const TypePathNode& self_type)
    : self_type_(&self_type), self_tokens_(to_token_seq(self_type)) {}

TypePathNode ReplaceReceiver::self_ty(SourceSpan span) const {
  return parse_generated_type_path_unchecked(respan::respan(self_tokens_, span));
}

void ReplaceReceiver::visit_generics_mut(GenericsDecl& generics) {
  for (GenericParamDecl& param : generics.params.items) {
    if (param.kind == GenericParamDecl::Kind::Type) visit_bounds_mut(param.bounds);
  }
  if (generics.where_clause) {
    for (WherePredicateNode& pred : generics.where_clause->predicates.items) {
      if (pred.kind != WherePredicateNode::Kind::Type) continue;
      visit_type_mut(pred.bounded);
      visit_bounds_mut(pred.bounds);
    }
  }
}

void ReplaceReceiver::visit_data_mut(ItemBody& body) {
  switch (body.kind) {
    case ItemBody::Kind::Struct:
      for (FieldDecl& field : body.fields.fields.items) visit_type_mut(field.type);
      break;
    case ItemBody::Kind::Enum:
      for (VariantDecl& variant : body.variants.items) {
        for (FieldDecl& field : variant.fields.fields.items) visit_type_mut(field.type);
      }
      break;
    case ItemBody::Kind::Union:
      // A union is rejected before anything reads its fields.
      break;
  }
}

void ReplaceReceiver::visit_type_mut(TypeNode& ty) {
  // Nested types come back through here, so a bare `Self` is found at depth: in
  // `Vec<Option<Self>>` the walk goes from path to arguments to type twice before reaching it.
  if (TypePathNode* p = ty.as<TypePathNode>(); p && is_bare_self(*p)) {
    // Read the span first: `p` points into `ty`, and the assignment destroys what it points to.
    SourceSpan span = p->path.segments.items[0].ident.span;
    ty = TypeNode(self_ty(span));
    return;
  }
  visit_type_mut_impl(ty);
}

void ReplaceReceiver::visit_type_mut_impl(TypeNode& ty) {
  // The final branch asserts its alternatives, so adding a type form to the variant fails to
  // compile until someone decides how to walk it.
  std::visit(
      [this](auto& t) {
        using T = std::decay_t<decltype(t)>;
        if constexpr (std::is_same_v<T, TypePathNode>) {
          visit_qualified_path_mut(t.qself, t.path);
        } else if constexpr (std::is_same_v<T, TypeArray>) {
          visit_type_mut(*t.elem);
          // A length is an expression and can name the type too, as in `[u8; Self::LEN]`.
          visit_expr_mut(*t.len);
        } else if constexpr (std::is_same_v<T, TypeBareFn>) {
          for (BareFnArg& arg : t.inputs.items) visit_type_mut(*arg.type);
          if (t.output) visit_type_mut(*t.output->type);
        } else if constexpr (std::is_same_v<T, TypeImplTrait> || std::is_same_v<T, TypeTraitObject>) {
          visit_bounds_mut(t.bounds);
        } else if constexpr (std::is_same_v<T, TypeTuple>) {
          for (TypeNode& elem : t.elems.items) visit_type_mut(elem);
        } else if constexpr (std::is_same_v<T, TypeReference> || std::is_same_v<T, TypeSlice> ||
                             std::is_same_v<T, TypePtr> || std::is_same_v<T, TypeParen> ||
                             std::is_same_v<T, TypeGroup>) {
          visit_type_mut(*t.elem);
        } else {
          // Macro invocations, `_`, `!` and unparsed tokens are not walked.
          static_assert(std::is_same_v<T, TypeMacro> || std::is_same_v<T, TypeInfer> ||
                        std::is_same_v<T, TypeNever> || std::is_same_v<T, TypeVerbatim>);
        }
      },
      ty.v);
}

void ReplaceReceiver::visit_qualified_path_mut(std::optional<QSelf>& qself, PathNode& path) {
  if (is_self_led(qself, path)) {
    // `Self::Item<Self>` has two segments and becomes `<Node<T>>::Item<Self>`; the walk below then
    // rewrites the argument. This step must come first, because the walk by itself visits
    // arguments and does not look at segment names.
    if (path.segments.size() > 1) {
      self_to_qself(qself, path);
    } else {
      self_to_expr_path(path);
    }
  }
  if (qself) visit_type_mut(*qself->type);
  visit_path_mut(path);
}

void ReplaceReceiver::visit_bounds_mut(Bounds& bounds) {
  for (TypeParamBound& bound : bounds.items) visit_type_param_bound_mut(bound);
}

void ReplaceReceiver::visit_type_param_bound_mut(TypeParamBound& bound) {
  // The trait path itself is never rewritten, only its arguments.
  if (bound.kind == TypeParamBound::Kind::Trait) visit_path_mut(*bound.path);
}

void ReplaceReceiver::visit_path_mut(PathNode& path) {
  for (PathSegment& segment : path.segments.items) visit_path_arguments_mut(segment.args);
}

void ReplaceReceiver::visit_path_arguments_mut(PathArguments& args) {
  switch (args.kind) {
    case PathArguments::Kind::None:
      break;
    case PathArguments::Kind::Angle:
      for (GenericArgument& arg : args.angle.args.items) {
        if (arg.kind == GenericArgument::Kind::Type || arg.kind == GenericArgument::Kind::AssocType) {
          visit_type_mut(*arg.type);
        }
      }
      break;
    case PathArguments::Kind::Paren:
      for (TypeNode& input : args.paren.inputs.items) visit_type_mut(input);
      if (args.paren.output) visit_type_mut(*args.paren.output->type);
      break;
  }
}

void ReplaceReceiver::visit_expr_mut(ExprNode& expr) {
  std::visit(
      [this](auto& e) {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, ExprBinary>) {
          visit_expr_mut(*e.lhs);
          visit_expr_mut(*e.rhs);
        } else if constexpr (std::is_same_v<T, ExprCall>) {
          visit_expr_mut(*e.func);
          for (ExprNode& arg : e.args.items) visit_expr_mut(arg);
        } else if constexpr (std::is_same_v<T, ExprCast>) {
          visit_expr_mut(*e.expr);
          visit_type_mut(*e.type);
        } else if constexpr (std::is_same_v<T, ExprField>) {
          visit_expr_mut(*e.base);
        } else if constexpr (std::is_same_v<T, ExprIndex>) {
          visit_expr_mut(*e.expr);
          visit_expr_mut(*e.index);
        } else if constexpr (std::is_same_v<T, ExprParen>) {
          visit_expr_mut(*e.inner);
        } else if constexpr (std::is_same_v<T, ExprPath>) {
          visit_expr_path_mut(e.path);
        } else if constexpr (std::is_same_v<T, ExprUnary>) {
          visit_expr_mut(*e.operand);
        } else {
          // Literals, invisible groups and everything kept as tokens are
          // left as written.
          static_assert(std::is_same_v<T, ExprLit> || std::is_same_v<T, ExprGroup> ||
                        std::is_same_v<T, ExprVerbatim>);
        }
      },
      expr.v);
}

void ReplaceReceiver::visit_expr_path_mut(PathExprNode& path) { visit_qualified_path_mut(path.qself, path.path); }

void ReplaceReceiver::self_to_qself(std::optional<QSelf>& qself, PathNode& path) {
  SourceSpan span = path.segments.items[0].ident.span;
  QSelf q;
  // Both brackets and the type take the span of `Self`, so errors about the projection point at
  // the word the user wrote.
  q.lt = PunctToken('<', PunctSpacing::Alone, span);
  q.type = Box<TypeNode>(TypeNode(self_ty(span)));
  // Position 0 says that no segment of the path sits inside the brackets, as there is no `as
  // Trait` part.
  q.position = 0;
  q.gt = PunctToken('>', PunctSpacing::Alone, span);
  qself = std::move(q);

  // The `::` after `Self` now leads the path, keeping its own span.
  path.leading = path.segments.seps[0];
  // Segments and separators shrink together. `Self::A::B` starts with three segments and two
  // separators; afterwards `A`, `B` and one separator remain, with the first `::` moved to the
  // front.
  path.segments.items.erase(path.segments.items.begin());
  path.segments.seps.erase(path.segments.seps.begin());
}

void ReplaceReceiver::self_to_expr_path(PathNode& path) {
  SourceSpan span = path.segments.items[0].ident.span;
  // The whole path is overwritten, so arguments written on `Self` are dropped in favour of the
  // item's own.
  path = self_ty(span).path;
  for (PathSegment& segment : path.segments.items) {
    PathArguments& args = segment.args;
    // In an expression `Node<T>` would read `<` as less-than, so the `::` is required; in a type
    // it is merely allowed. Segments with no arguments, or with the `::` already there, need
    // nothing.
    if (args.kind == PathArguments::Kind::Angle && !args.angle.args.empty() && !args.angle.turbofish) {
      args.angle.turbofish = Colon2::at(SourceSpan::call_site());
    }
  }
}

}  // namespace tarvo::receiver
