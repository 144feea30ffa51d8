// Types, trait bounds and `for<...>` binders.
#include <algorithm>

#include "syntax/parse_detail.h"

namespace tarvo {
namespace parse_detail {
namespace {

Result<TypeNode> parse_bare_fn(ParseStream& s, std::optional<BoundLifetimes> lifetimes) {
  // Reads `unsafe`, then `extern` with an optional literal, then `fn`, the parameter group and the
  // return type. The caller passes a binder it has already consumed, or nullopt when there was
  // none.
  TypeBareFn f;
  f.lifetimes = std::move(lifetimes);
  const size_t prefix_start = s.position();
  if (s.peek_ident("unsafe")) s.next();
  if (s.peek_ident("extern")) {
    s.next();
    const TokenTree* abi = s.peek();
    if (abi && abi->literal()) s.next();
  }
  // Qualifiers are stored as plain tokens, so `unsafe extern "C" fn()` keeps three prefix tokens
  // and a bare `fn()` keeps an empty range.
  f.prefix = copy_range(s, prefix_start, s.position());
  TARVO_TRY(f.fn_kw, s.parse_keyword("fn"));
  if (!s.peek_group(GroupDelimiter::Parenthesis)) return s.error("expected `(`");
  const GroupToken& g = *s.next().group();
  f.paren = Delim{g.delimiter, g.span};
  ParseStream in = s.nested(g);
  while (!in.is_empty()) {
    // Taken before the attributes so that the variadic branch can copy the whole argument,
    // attributes and name included.
    const size_t arg_start = in.position();
    BareFnArg arg;
    TARVO_TRY(arg.attrs, in.parse_outer_attributes());
    const TokenTree* t = in.peek();
    // A name needs a single `:` right after it. In `x: u8` the `x` is a name, while in `a::B` the
    // colon belongs to `::` and the argument is an unnamed path type. Keywords other than `_`
    // don't count as names unless written raw.
    const bool named = t && t->ident() && (t->ident()->is_raw() || !is_keyword(t->ident()->text) || t->ident()->text == "_") &&
                       in.peek_punct(':', 1) && !peek_colon2(in, 1);
    size_t after_name = arg_start;
    if (named) {
      arg.name = *in.next().ident();
      arg.colon = *in.next().punct();
      after_name = in.position();
    }
    if (peek_punct2(in, '.', '.') && in.peek_punct('.', 2)) {
      // `...`: the variadic tail, kept as written together with its name and attributes.
      in.set_position(after_name);
      in.next();
      in.next();
      in.next();
      if (in.peek_punct(',')) in.next();
      // The variadic tail must come last. One comma may follow it, but a further argument is an
      // error.
      if (!in.is_empty()) return in.error("expected `)`");
      f.variadic = copy_range(in, arg_start, in.position());
      break;
    }
    TARVO_TRY(*arg.type, parse_type_with(in, true));
    f.inputs.items.push_back(std::move(arg));
    // Leaving here when the group is exhausted makes the comma optional after the last argument.
    // With `(u8, u16,)` the loop condition ends the loop instead, leaving two items and two
    // separators.
    if (in.is_empty()) break;
    PunctToken comma;
    TARVO_TRY(comma, in.parse_punct(','));
    f.inputs.seps.push_back(comma);
  }
  // Read from the outer stream, because the return type follows the parenthesized group and is not
  // inside it.
  TARVO_TRY(f.output, parse_optional_return_type(s));
  return TypeNode(std::move(f));
}

// The rest of a trait object or impl type after its first bound and a `+`.
Result<bool> parse_more_bounds(ParseStream& s, Bounds& bounds) {
  // The next token must be the `+`. Callers peek for it before coming here, and the first bound is
  // already in the list.
  bounds.seps.push_back(*s.next().punct());
  // A trailing `+` is accepted: `A +` ends with one item and one separator.
  if (!peek_bound_start(s)) return true;
  Bounds rest;
  TARVO_TRY(rest, parse_bounds_with(s, true));
  // For `A + B + C` the list arrives holding A and has just gained one separator. Adding B, C and
  // the separator between them gives three items and two separators, still in source order.
  for (auto& b : rest.items) bounds.items.push_back(std::move(b));
  for (auto& p : rest.seps) bounds.seps.push_back(p);
  return true;
}

// Bounds of `impl`/`dyn`: all of them where `+` is allowed, else exactly one.
Result<Bounds> parse_object_bounds(ParseStream& s, bool allow_plus) {
  if (allow_plus) return parse_bounds_with(s, true);
  Bounds b;
  TypeParamBound first;
  TARVO_TRY(first, parse_bound(s));
  b.items.push_back(std::move(first));
  return b;
}

// Wraps a path that was first read as a type, once a following `+` shows it to be the first bound
// of a trait object.
TypeParamBound trait_bound_of(PathNode path) {
  TypeParamBound b;
  b.kind = TypeParamBound::Kind::Trait;
  *b.path = std::move(path);
  return b;
}

// `?Trait`, `for<'a> Trait`, `Trait`: the part of a trait bound inside any parentheses.
Result<TypeParamBound> parse_trait_bound_core(ParseStream& s) {
  TypeParamBound b;
  b.kind = TypeParamBound::Kind::Trait;
  // The `?` is looked for only ahead of the binder, so the accepted order is `?`, then `for<...>`,
  // then the path.
  if (s.peek_punct('?')) b.modifier = *s.next().punct();
  if (s.peek_ident("for")) {
    BoundLifetimes bl;
    TARVO_TRY(bl, parse_bound_lifetimes(s));
    b.lifetimes = std::move(bl);
  }
  TARVO_TRY(*b.path, parse_path_with(s, PathStyle::Type));
  return b;
}

// Pure lookahead that consumes nothing. A raw identifier always qualifies, so `r#fn` can start a
// path, but a plain keyword qualifies only if it may be a path segment.
bool peek_type_path_start(const ParseStream& s) {
  if (peek_colon2(s)) return true;
  const TokenTree* t = s.peek();
  if (!t || !t->ident()) return false;
  const IdentToken& id = *t->ident();
  return id.is_raw() || !is_keyword(id.text) || is_path_segment_keyword(id.text);
}

// Tells three forms apart by what follows the first element: `()` is an empty tuple, `(T)` a
// parenthesized type and `(T,)` a one-element tuple. Inside the parentheses `+` is allowed
// whatever the caller's setting, since the group bounds it.
Result<TypeNode> parse_paren_type(ParseStream& s, bool allow_plus) {
  const GroupToken& g = *s.next().group();
  Delim d{g.delimiter, g.span};
  ParseStream in = s.nested(g);
  if (in.is_empty()) return TypeNode(TypeTuple{d, {}});
  TypeNode first;
  TARVO_TRY(first, parse_type_with(in, true));
  if (in.is_empty()) {
    // `(Trait) + Send`: a parenthesized first bound of a trait object.
    const TypePathNode* tp = first.as<TypePathNode>();
    // Only a plain path can turn into a trait bound. For `(A + B) + C` the inner type is already a
    // trait object, so it is returned as a parenthesized type and the second `+` stays unread.
    if (allow_plus && s.peek_punct('+') && tp && !tp->qself) {
      TypeTraitObject obj;
      TypeParamBound b = trait_bound_of(tp->path);
      b.paren = d;
      obj.bounds.items.push_back(std::move(b));
      [[maybe_unused]] bool ok;
      TARVO_TRY(ok, parse_more_bounds(s, obj.bounds));
      (void)ok;
      return TypeNode(std::move(obj));
    }
    return TypeNode(TypeParen{d, Box<TypeNode>(std::move(first))});
  }
  TypeTuple tuple;
  tuple.paren = d;
  tuple.elems.items.push_back(std::move(first));
  // Tokens remain after the first element, so a comma is mandatory here. `(A, B)` gives two items
  // and one separator, and `(A, B,)` gives two of each.
  while (true) {
    PunctToken comma;
    TARVO_TRY(comma, in.parse_punct(','));
    tuple.elems.seps.push_back(comma);
    if (in.is_empty()) break;
    TypeNode t;
    TARVO_TRY(t, parse_type_with(in, true));
    tuple.elems.items.push_back(std::move(t));
    if (in.is_empty()) break;
  }
  return TypeNode(std::move(tuple));
}

// The element type comes first in both forms, so the choice waits until it is read: nothing after
// it means a slice `[T]`, otherwise a `;` and a length expression must follow. An empty `[]` fails
// while reading the element.
Result<TypeNode> parse_bracket_type(ParseStream& s) {
  const GroupToken& g = *s.next().group();
  Delim d{g.delimiter, g.span};
  ParseStream in = s.nested(g);
  TypeNode elem;
  TARVO_TRY(elem, parse_type_with(in, true));
  if (in.is_empty()) return TypeNode(TypeSlice{d, Box<TypeNode>(std::move(elem))});
  TypeArray a;
  a.bracket = d;
  *a.elem = std::move(elem);
  TARVO_TRY(a.semi, in.parse_punct(';'));
  TARVO_TRY(*a.len, parse_expr_with(in, true));
  if (!in.is_empty()) return in.error("expected `]`");
  return TypeNode(std::move(a));
}

// A group without visible delimiters must hold exactly one type. The node keeps the group's
// delimiter and span instead of unwrapping it, so the grouping survives in the tree.
Result<TypeNode> parse_invisible_group_type(ParseStream& s) {
  const GroupToken& g = *s.next().group();
  ParseStream in = s.nested(g);
  TypeNode inner;
  TARVO_TRY(inner, parse_type_with(in, true));
  if (!in.is_empty()) return in.error("unexpected token");
  return TypeNode(TypeGroup{Delim{g.delimiter, g.span}, Box<TypeNode>(std::move(inner))});
}

// Takes a single `&` at a time, so `&&T` becomes a reference to a reference through the recursive
// call. The lifetime must precede `mut`, as in `&'a mut T`.
Result<TypeNode> parse_reference_type(ParseStream& s) {
  TypeReference r;
  r.amp = *s.next().punct();
  if (s.peek_lifetime()) {
    LifetimeNode lt;
    TARVO_TRY(lt, s.parse_lifetime());
    r.lifetime = std::move(lt);
  }
  if (s.peek_ident("mut")) r.mut_kw = *s.next().ident();
  // No `+` is allowed in the target: for `&dyn A + B` the object gets only A, and `+ B` is left
  // for the caller.
  TARVO_TRY(*r.elem, parse_type_with(s, false));
  return TypeNode(std::move(r));
}

// Unlike a reference, a raw pointer must state `const` or `mut`. As with references, the pointee
// cannot take a `+`.
Result<TypeNode> parse_pointer_type(ParseStream& s) {
  TypePtr ptr;
  ptr.star = *s.next().punct();
  if (!s.peek_ident("const") && !s.peek_ident("mut")) {
    return s.error("expected `mut` or `const` keyword in raw pointer type");
  }
  ptr.const_or_mut = *s.next().ident();
  TARVO_TRY(*ptr.elem, parse_type_with(s, false));
  return TypeNode(std::move(ptr));
}

// The path parser returns an expression-path node, so its self type and path are moved into a type
// node. A `+` afterwards is left unread, because a qualified path cannot begin a trait object
// here.
Result<TypeNode> parse_qself_type(ParseStream& s) {
  PathExprNode qp;
  TARVO_TRY(qp, parse_qualified_path(s, PathStyle::Type));
  return TypeNode(TypePathNode{std::move(qp.qself), std::move(qp.path)});
}

Result<TypeNode> parse_path_type(ParseStream& s, bool allow_plus) {
  PathNode path;
  TARVO_TRY(path, parse_path_with(s, PathStyle::Type));
  return continue_path_type(s, std::move(path), allow_plus);
}

// `for<'a> fn(..)` or `for<'a> Trait<'a>` (a trait object written without `dyn`).
Result<TypeNode> parse_for_type(ParseStream& s, bool allow_plus) {
  BoundLifetimes bl;
  TARVO_TRY(bl, parse_bound_lifetimes(s));
  // The binder is already consumed, so it is handed over for the function type to store.
  if (s.peek_ident("fn") || s.peek_ident("unsafe") || s.peek_ident("extern")) return parse_bare_fn(s, std::move(bl));
  // The binder is already read: a `?` or a second binder here has no place
  // in the node, so the trait path must follow at once.
  TypeParamBound b;
  b.kind = TypeParamBound::Kind::Trait;
  b.lifetimes = std::move(bl);
  TARVO_TRY(*b.path, parse_path_with(s, PathStyle::Type));
  TypeTraitObject obj;
  obj.bounds.items.push_back(std::move(b));
  // Even without a `+` the result is a trait object, holding the single bound that carries the
  // binder.
  if (allow_plus && s.peek_punct('+')) {
    [[maybe_unused]] bool ok;
    TARVO_TRY(ok, parse_more_bounds(s, obj.bounds));
  }
  return TypeNode(std::move(obj));
}

Result<TypeNode> parse_impl_type(ParseStream& s, bool allow_plus) {
  TypeImplTrait it;
  it.impl_kw = *s.next().ident();
  TARVO_TRY(it.bounds, parse_object_bounds(s, allow_plus));
  return TypeNode(std::move(it));
}

Result<TypeNode> parse_dyn_type(ParseStream& s, bool allow_plus) {
  if (peek_colon2(s, 1)) {
    // `dyn::path` names a module called `dyn` (2015 edition).
    PathNode path;
    PathSegment seg;
    seg.ident = *s.next().ident();
    // The path starts with just the `dyn` segment, and the stream stands at the `::`, from where
    // the shared path code carries on.
    path.segments.items.push_back(std::move(seg));
    return continue_path_type(s, std::move(path), allow_plus);
  }
  TypeTraitObject obj;
  obj.dyn_kw = *s.next().ident();
  TARVO_TRY(obj.bounds, parse_object_bounds(s, allow_plus));
  return TypeNode(std::move(obj));
}

// Dispatch only: every form is read by its own function so that a deep
// nesting costs little stack per level.
Result<TypeNode> parse_type_inner(ParseStream& s, bool allow_plus) {
  const TokenTree* t = s.peek();
  if (!t) return s.error("expected type");
  if (const GroupToken* g = t->group()) {
    switch (g->delimiter) {
      case GroupDelimiter::None:
        return parse_invisible_group_type(s);
      case GroupDelimiter::Parenthesis:
        return parse_paren_type(s, allow_plus);
      case GroupDelimiter::Bracket:
        return parse_bracket_type(s);
      case GroupDelimiter::Brace:
        break;
    }
    return s.error("expected type");
  }
  if (const PunctToken* p = t->punct()) {
    switch (p->ch) {
      case '&':
        return parse_reference_type(s);
      case '*':
        return parse_pointer_type(s);
      case '!':
        return TypeNode(TypeNever{*s.next().punct()});
      case '<':
        return parse_qself_type(s);
      // A lone `:` cannot start a type, while `::` starts a path from the root.
      case ':':
        if (peek_colon2(s)) return parse_path_type(s, allow_plus);
        break;
      default:
        break;
    }
    return s.error("expected type");
  }
  if (const IdentToken* id = t->ident()) {
    const std::string& w = id->text;
    // Raw identifiers skip the keyword forms, so `r#dyn` is read as an ordinary path.
    if (!id->is_raw()) {
      if (w == "_") return TypeNode(TypeInfer{*s.next().ident()});
      if (w == "fn" || w == "unsafe" || w == "extern") return parse_bare_fn(s, std::nullopt);
      if (w == "for") return parse_for_type(s, allow_plus);
      if (w == "impl") return parse_impl_type(s, allow_plus);
      if (w == "dyn") return parse_dyn_type(s, allow_plus);
    }
    if (peek_type_path_start(s)) return parse_path_type(s, allow_plus);
    // Reached only for a plain keyword that cannot be a path segment, which is why the message can
    // call it one.
    return s.error("expected type, found keyword `" + w + "`");
  }
  return s.error("expected type");
}

}  // namespace

Result<TypeNode> parse_type_with(ParseStream& s, bool allow_plus) {
  // Nested types come back through this function, so the guard must stay alive until the inner
  // parse returns for the nesting limit to hold.
  DepthGuard guard(s);
  if (!guard.ok()) return guard.error();
  return parse_type_inner(s, allow_plus);
}

// Finishes a path whose beginning is already read and decides what it stands for: a macro call,
// the first bound of a trait object, or a plain path type.
Result<TypeNode> continue_path_type(ParseStream& s, PathNode path, bool allow_plus) {
  TARVO_TRY(path, continue_path(s, std::move(path), PathStyle::Type));
  const bool plain = std::all_of(path.segments.items.begin(), path.segments.items.end(),
                                 [](const PathSegment& seg) { return seg.args.empty(); });
  // A macro path has no generic arguments, and its `!` must be followed by a visibly delimited
  // group. Otherwise the `!` stays unread; `!=` is excluded as an operator.
  if (plain && s.peek_punct('!') && !peek_punct2(s, '!', '=')) {
    const TokenTree* g = s.peek(1);
    if (g && g->group() && g->group()->delimiter != GroupDelimiter::None) {
      TypeMacro m;
      m.path = std::move(path);
      m.bang = *s.next().punct();
      m.args = *s.next().group();
      return TypeNode(std::move(m));
    }
  }
  if (allow_plus && s.peek_punct('+')) {
    // `Trait + Send` without `dyn`.
    TypeTraitObject obj;
    obj.bounds.items.push_back(trait_bound_of(std::move(path)));
    [[maybe_unused]] bool ok;
    TARVO_TRY(ok, parse_more_bounds(s, obj.bounds));
    (void)ok;
    return TypeNode(std::move(obj));
  }
  return TypeNode(TypePathNode{std::nullopt, std::move(path)});
}

Result<BoundLifetimes> parse_bound_lifetimes(ParseStream& s) {
  BoundLifetimes bl;
  TARVO_TRY(bl.for_kw, s.parse_keyword("for"));
  TARVO_TRY(bl.lt, s.parse_punct('<'));
  // Empty binders `for<>` and a trailing comma are both accepted.
  while (!s.peek_punct('>')) {
    const size_t at = s.position();
    GenericParamDecl p;
    TARVO_TRY(p, parse_generic_param(s));
    if (p.kind != GenericParamDecl::Kind::Lifetime) {
      // The parameter is already consumed when its kind is known, so the stream is rewound to make
      // the error point at its first token.
      s.set_position(at);
      return s.error("expected lifetime");
    }
    bl.lifetimes.items.push_back(std::move(p));
    if (!s.peek_punct(',')) break;
    bl.lifetimes.seps.push_back(*s.next().punct());
  }
  TARVO_TRY(bl.gt, s.parse_punct('>'));
  return bl;
}

// Used after a `+` to tell another bound from a trailing `+`, so it has to recognize the starts
// that `parse_bound` handles.
bool peek_bound_start(const ParseStream& s) {
  if (s.peek_lifetime() || s.peek_group(GroupDelimiter::Parenthesis) || s.peek_punct('?') || s.peek_punct('~')) {
    return true;
  }
  if (s.peek_ident("for") || s.peek_ident("use") || s.peek_ident("const") || s.peek_ident("async")) return true;
  return peek_type_path_start(s);
}

Result<TypeParamBound> parse_bound(ParseStream& s) {
  if (s.peek_lifetime()) {
    TypeParamBound b;
    b.kind = TypeParamBound::Kind::Lifetime;
    TARVO_TRY(b.lifetime, s.parse_lifetime());
    return b;
  }
  if (s.peek_group(GroupDelimiter::Parenthesis)) {
    const GroupToken& g = *s.next().group();
    ParseStream in = s.nested(g);
    // Parenthesized bounds do not pass through `parse_type_with` at this point, so they count
    // their own nesting level.
    DepthGuard guard(in);
    if (!guard.ok()) return guard.error();
    TypeParamBound b;
    TARVO_TRY(b, parse_trait_bound_core(in));
    if (!in.is_empty()) return in.error("expected `)`");
    b.paren = Delim{g.delimiter, g.span};
    return b;
  }
  const size_t start = s.position();
  if (s.peek_ident("use")) {
    // Precise capturing `use<'a, T>`: kept as written.
    s.next();
    PunctToken lt;
    TARVO_TRY(lt, s.parse_punct('<'));
    while (!s.peek_punct('>')) {
      if (s.peek_lifetime()) {
        // A lifetime is two tokens, the apostrophe and its identifier, hence two steps.
        s.next();
        s.next();
      } else if (s.peek(0) && s.peek(0)->ident()) {
        s.next();
      } else {
        return s.error("expected lifetime or type parameter");
      }
      if (!s.peek_punct(',')) break;
      s.next();
    }
    PunctToken gt;
    TARVO_TRY(gt, s.parse_punct('>'));
    TypeParamBound b;
    b.kind = TypeParamBound::Kind::Verbatim;
    b.verbatim = copy_range(s, start, s.position());
    return b;
  }
  if (s.peek_punct('~') || s.peek_ident("const") || s.peek_ident("async")) {
    // `~const Trait`, `const Trait`, `async Fn()`: kept as written.
    if (s.peek_punct('~')) s.next();
    if (s.peek_ident("const")) {
      s.next();
    } else if (s.peek_ident("async")) {
      s.next();
    } else {
      return s.error("expected `const`");
    }
    TypeParamBound core;
    // Parsed only to check the bound and find its end. The node is dropped, and the tokens from
    // `start` onwards, modifiers included, are what gets stored.
    TARVO_TRY(core, parse_trait_bound_core(s));
    TypeParamBound b;
    b.kind = TypeParamBound::Kind::Verbatim;
    b.verbatim = copy_range(s, start, s.position());
    return b;
  }
  return parse_trait_bound_core(s);
}

Result<Bounds> parse_bounds_with(ParseStream& s, bool require_one) {
  Bounds b;
  // An empty list is returned only if the caller permits it; otherwise `parse_bound` runs and
  // reports the missing bound.
  if (!require_one && !peek_bound_start(s)) return b;
  while (true) {
    TypeParamBound bound;
    TARVO_TRY(bound, parse_bound(s));
    b.items.push_back(std::move(bound));
    // In `T: A += x` the `+` belongs to the operator, so the list ends before it.
    if (!s.peek_punct('+') || peek_punct2(s, '+', '=')) break;
    b.seps.push_back(*s.next().punct());
    // The separator is stored before this check, so `A + B +` yields two items and two separators.
    if (!peek_bound_start(s)) break;
  }
  return b;
}

}  // namespace parse_detail
}  // namespace tarvo
