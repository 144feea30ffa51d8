/*
 * Copies generics declarations and extends the copies with predicates, lifetimes or bounds, using
 * punctuation placed at the call site. For inferred bounds, `with_bound` lets `FindTyParams` walk
 * the accepted field types first and then turns the names and paths it collected into predicates.
 * The visitor methods call one another recursively along the type tree and share the sets in the
 * struct, so `all_type_params` must be filled before the first visit. Bounds on the item itself
 * instead start from a type rebuilt out of the container's own generics.
 */
#include "bound.h"

#include "internals/mod.h"
#include "syntax/stop.h"

namespace tarvo::bound {

namespace {

PunctToken call_site_punct(char ch) { return PunctToken(ch, PunctSpacing::Alone, SourceSpan::call_site()); }

// Yields a callable rather than a token, which lets `push` make the separator itself. `plus_maker`
// does the same for bound lists.
auto comma_maker() {
  return [] { return call_site_punct(','); };
}

auto plus_maker() {
  return [] { return call_site_punct('+'); };
}

// A path type of one bare segment: a type parameter used as a type.
TypePathNode ident_type_path(const IdentToken& ident) {
  TypePathNode ty;
  ty.path = PathNode::from_ident(ident);
  return ty;
}

}  // namespace

namespace detail {

// Explicit and inferred predicates both enter a where clause here, so callers hand over bare
// predicates and leave the comma to this function.
void append_predicate(WhereClauseNode& where, WherePredicateNode predicate) {
  where.predicates.push(std::move(predicate), comma_maker());
}

}  // namespace detail

// Rust does not accept parameter defaults on an impl. The `=` and the type have to go together:
// `T: Copy = u8` becomes `T: Copy`, with the bounds kept.
GenericsDecl without_defaults(const GenericsDecl& generics) {
  GenericsDecl out = generics;
  for (GenericParamDecl& param : out.params.items) {
    if (param.kind != GenericParamDecl::Kind::Type) continue;
    param.eq.reset();
    param.default_type.reset();
  }
  return out;
}

// ---- Bound inference -------------------------------------------------------------------

void FindTyParams::visit_field(const TypeNode& field_type) {
  // Only a field whose whole type is such a path is recorded: `T::Item` is, `Vec<T::Item>` is not.
  // The pointer refers into the field's type, which must outlive the visitor's results.
  if (const TypePathNode* ty = ungroup(field_type).as<TypePathNode>()) {
    const auto& segments = ty->path.segments;
    if (segments.size() >= 2 && all_type_params.count(segments.items.front().ident.text) != 0) {
      associated_type_usage.push_back(ty);
    }
  }
  // The walk still runs for a recorded path, since its segments may carry arguments that mention
  // other parameters.
  visit_type(field_type);
}

void FindTyParams::visit_path(const PathNode& path) {
  // Testing the last segment covers `PhantomData<T>` and `std::marker::PhantomData<T>` alike.
  const auto& segments = path.segments.items;
  // A marker mentions the parameter without holding a value of it.
  if (!segments.empty() && segments.back().ident.text == "PhantomData") return;
  // Only the bare name counts as a use of the parameter. `::T` starts elsewhere, and `T::Item`
  // needs a bound on the associated type rather than on `T`. For `Vec<T>` this test fails, and `T`
  // is found through the segment's arguments below.
  if (!path.leading && segments.size() == 1 && all_type_params.count(segments.front().ident.text) != 0) {
    relevant_type_params.insert(segments.front().ident.text);
  }
  for (const PathSegment& segment : segments) visit_path_segment(segment);
}

void FindTyParams::visit_type(const TypeNode& ty) {
  // The final branch asserts the alternatives that are skipped on purpose, so a new kind of type
  // node fails to compile until it is handled here.
  std::visit(
      [this](const auto& node) {
        using T = std::decay_t<decltype(node)>;
        if constexpr (std::is_same_v<T, TypeReference> || std::is_same_v<T, TypeSlice> ||
                      std::is_same_v<T, TypeArray> || std::is_same_v<T, TypePtr> ||
                      std::is_same_v<T, TypeParen> || std::is_same_v<T, TypeGroup>) {
          visit_type(*node.elem);
        } else if constexpr (std::is_same_v<T, TypeTuple>) {
          for (const TypeNode& elem : node.elems.items) visit_type(elem);
        } else if constexpr (std::is_same_v<T, TypeBareFn>) {
          for (const BareFnArg& arg : node.inputs.items) visit_type(*arg.type);
          if (node.output) visit_return_type(*node.output);
        } else if constexpr (std::is_same_v<T, TypeImplTrait> || std::is_same_v<T, TypeTraitObject>) {
          for (const TypeParamBound& bound : node.bounds.items) visit_type_param_bound(bound);
        } else if constexpr (std::is_same_v<T, TypePathNode>) {
          // In `<T as Iterator>::Item` the parameter stands in the qualified self type, not in the
          // path, so without this visit `T` would be missed.
          if (node.qself) visit_type(*node.qself->type);
          visit_path(node.path);
        } else if constexpr (std::is_same_v<T, TypeMacro>) {
          visit_macro(node);
        } else {
          // `_`, `!` and types kept as tokens name no parameter we could bound.
          static_assert(std::is_same_v<T, TypeInfer> || std::is_same_v<T, TypeNever> ||
                        std::is_same_v<T, TypeVerbatim>);
        }
      },
      ty.v);
}

// Lifetime bounds are passed over: in `dyn Tr<T> + 'a` only `Tr<T>` is followed, and it leads to
// `T`.
void FindTyParams::visit_type_param_bound(const TypeParamBound& bound) {
  if (bound.kind == TypeParamBound::Kind::Trait) visit_path(*bound.path);
}

void FindTyParams::visit_path_segment(const PathSegment& segment) { visit_path_arguments(segment.args); }

void FindTyParams::visit_path_arguments(const PathArguments& arguments) {
  switch (arguments.kind) {
    case PathArguments::Kind::None:
      return;
    case PathArguments::Kind::Angle:
      for (const GenericArgument& arg : arguments.angle.args.items) {
        // Both `Vec<T>` and the `Item = T` of `Iterator<Item = T>` hold a type to walk. Other
        // arguments, such as lifetimes, are skipped.
        if (arg.kind == GenericArgument::Kind::Type || arg.kind == GenericArgument::Kind::AssocType) {
          visit_type(*arg.type);
        }
      }
      return;
    case PathArguments::Kind::Paren:
      // The form `Fn(A) -> B`: inputs and output both count as uses.
      for (const TypeNode& input : arguments.paren.inputs.items) visit_type(input);
      if (arguments.paren.output) visit_return_type(*arguments.paren.output);
      return;
  }
}

void FindTyParams::visit_return_type(const ReturnType& output) { visit_type(*output.type); }

// The tokens of a macro invocation are not types yet: nothing to find.
void FindTyParams::visit_macro(const TypeMacro&) {}

// For `struct S<T, U> { a: Vec<T>, b: PhantomData<U>, c: T::Item }` with all fields accepted, the
// result gains `T: bound` and `T::Item: bound`, and nothing for `U`.
GenericsDecl with_bound(const ast::Container& cont, const GenericsDecl& generics, const FieldFilter& filter,
                        const PathNode& bound) {
  // These pointers refer into `generics`, not into the copy made later, so changing `out` cannot
  // invalidate them.
  const std::vector<const GenericParamDecl*> type_params = type_params_of(generics);
  FindTyParams visitor;
  for (const GenericParamDecl* param : type_params) visitor.all_type_params.insert(param->ident.text);

  if (cont.data.is_struct()) {
    for (const ast::Field& field : cont.data.fields) {
      if (filter(field.attrs, nullptr)) visitor.visit_field(*field.ty);
    }
  } else {
    for (const ast::Variant& variant : cont.data.variants) {
      for (const ast::Field& field : variant.fields) {
        if (filter(field.attrs, &variant.attrs)) visitor.visit_field(*field.ty);
      }
    }
  }

  GenericsDecl out = generics;
  WhereClauseNode& where = out.ensure_where_clause();
  // Going through the declared parameters instead of the unordered set gives the predicates a
  // stable order.
  for (const GenericParamDecl* param : type_params) {
    if (visitor.relevant_type_params.count(param->ident.text) == 0) continue;
    detail::append_predicate(where, make_where_bounded_type(ident_type_path(param->ident), bound));
  }
  // Repeats are kept: two fields of type `T::Item` give the predicate twice, which Rust accepts.
  for (const TypePathNode* associated : visitor.associated_type_usage) {
    detail::append_predicate(where, make_where_bounded_type(*associated, bound));
  }
  return out;
}

WherePredicateNode make_where_bounded_type(const TypePathNode& bounded, const PathNode& bound) {
  WherePredicateNode predicate;
  predicate.kind = WherePredicateNode::Kind::Type;
  predicate.bounded = TypeNode(bounded);
  predicate.colon = call_site_punct(':');
  TypeParamBound trait_bound;
  trait_bound.kind = TypeParamBound::Kind::Trait;
  trait_bound.path = Box<PathNode>(bound);
  predicate.bounds.push(std::move(trait_bound), plus_maker());
  return predicate;
}

// ---- The item's own type ----------------------------------------------------------------

namespace {

// Turns parameter declarations into arguments, dropping bounds and defaults: `S<'a, T: Copy>`
// gives `S<'a, T>`. It reads `cont.generics`, so a lifetime added to some other copy of the
// generics does not appear.
TypePathNode type_path_of_item(const ast::Container& cont) {
  AngleArgs angle;
  angle.lt = call_site_punct('<');
  angle.gt = call_site_punct('>');
  for (const GenericParamDecl& param : cont.generics->params.items) {
    GenericArgument arg;
    switch (param.kind) {
      case GenericParamDecl::Kind::Lifetime:
        arg.kind = GenericArgument::Kind::Lifetime;
        arg.lifetime = param.lifetime;
        break;
      case GenericParamDecl::Kind::Type:
        arg.kind = GenericArgument::Kind::Type;
        arg.type = Box<TypeNode>(TypeNode(ident_type_path(param.ident)));
        break;
      case GenericParamDecl::Kind::Const:
        stop("Tarvo does not support const generics yet");
    }
    angle.args.push(std::move(arg), comma_maker());
  }

  PathSegment segment;
  segment.ident = cont.ident;
  segment.args.kind = PathArguments::Kind::Angle;
  segment.args.angle = std::move(angle);
  TypePathNode ty;
  ty.path.segments.items.push_back(std::move(segment));
  return ty;
}

}  // namespace

TypeNode type_of_item(const ast::Container& cont) { return TypeNode(type_path_of_item(cont)); }

GenericsDecl with_self_bound(const ast::Container& cont, const GenericsDecl& generics, const PathNode& bound) {
  GenericsDecl out = generics;
  WhereClauseNode& where = out.ensure_where_clause();
  detail::append_predicate(where, make_where_bounded_type(type_path_of_item(cont), bound));
  return out;
}

// ---- The extra lifetime -------------------------------------------------------------------

GenericsDecl with_lifetime_bound(const GenericsDecl& generics, std::string_view lifetime) {
  const LifetimeNode bound = LifetimeNode::make(lifetime, SourceSpan::call_site());

  GenericsDecl out;
  // An item without generics has no brackets to reuse, so they are made here: `struct S` ends up
  // with `<'__a>` when the lifetime is `'__a`.
  out.lt = generics.lt ? *generics.lt : call_site_punct('<');
  out.gt = generics.gt ? *generics.gt : call_site_punct('>');
  out.where_clause = generics.where_clause;

  GenericParamDecl fresh;
  fresh.kind = GenericParamDecl::Kind::Lifetime;
  fresh.lifetime = bound;
  out.params.items.reserve(generics.params.size() + 1);
  // Rust wants lifetimes ahead of type parameters, so the new one goes first.
  out.params.items.push_back(std::move(fresh));
  if (!generics.params.empty()) out.params.seps.push_back(call_site_punct(','));

  for (const GenericParamDecl& original : generics.params.items) {
    GenericParamDecl param = original;
    switch (param.kind) {
      case GenericParamDecl::Kind::Lifetime:
        // An existing colon is kept. With `'__a`, a plain `'b` becomes `'b: '__a`, and `T: Copy`
        // becomes `T: Copy + '__a`.
        if (!param.colon) param.colon = call_site_punct(':');
        param.lifetime_bounds.push(bound, plus_maker());
        break;
      case GenericParamDecl::Kind::Type: {
        if (!param.colon) param.colon = call_site_punct(':');
        TypeParamBound lifetime_bound;
        lifetime_bound.kind = TypeParamBound::Kind::Lifetime;
        lifetime_bound.lifetime = bound;
        param.bounds.push(std::move(lifetime_bound), plus_maker());
        break;
      }
      // Const parameters cannot carry bounds, so they are copied as they are.
      case GenericParamDecl::Kind::Const:
        break;
    }
    out.params.items.push_back(std::move(param));
  }
  // Items and separators are filled separately and must still match. `<'a, T>` has one comma; with
  // the one added after the fresh lifetime that makes two for three items. A trailing comma in the
  // original survives as well.
  out.params.seps.insert(out.params.seps.end(), generics.params.seps.begin(), generics.params.seps.end());
  return out;
}

}  // namespace tarvo::bound
