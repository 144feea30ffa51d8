// Emission of syntax-tree nodes.
//
// Every node writes back the tokens it was parsed from, with their spans and
// spacing. Nodes that the rewriting walks build or edit may lack a token
// the grammar needs (a `:` before new bounds, a separator between pushed
// items); those are written at the call site so the output stays valid.
#include "syntax/tree.h"

namespace tarvo {
namespace {

PunctToken call_site_punct(char c) { return PunctToken(c, PunctSpacing::Alone, SourceSpan::call_site()); }

// Writes segments `from` up to but not including `to`, with `::` only between segments inside that
// range. The separator after segment `to - 1` is left to the caller: for `a::b::c` with the range
// 0 to 2 this writes `a::b`, and `seps[1]` is not touched.
template <class T>
void emit_path_segments(TokenSeq& out, const Punctuated<T, Colon2>& p, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    p.items[i].to_tokens(out);
    if (i + 1 < to) {
      if (i < p.seps.size()) {
        p.seps[i].to_tokens(out);
      } else {
        Colon2::at(SourceSpan::call_site()).to_tokens(out);
      }
    }
  }
}

// Takes `inner` by value so that callers can move a finished sequence in. The span in `d` covers
// the whole group, so an edited group still reports the place of the delimiters it was parsed
// from.
void emit_group(TokenSeq& out, const Delim& d, TokenSeq inner) { out.push_group(d.delimiter, std::move(inner), d.span); }

// Puts nothing between the elements, which suits attributes; lists that need separators go through
// emit_punctuated.
template <class T>
void emit_all(TokenSeq& out, const std::vector<T>& v) {
  for (const T& x : v) x.to_tokens(out);
}

// Empty text is the sign of a keyword that was not set. A keyword that is present comes back as it
// is, with its own span, and `text` is then ignored.
IdentToken keyword_or(const IdentToken& kw, const char* text) {
  if (!kw.text.empty()) return kw;
  return IdentToken(text, SourceSpan::call_site());
}

// A path, optionally behind a qualified self: the first `position` segments
// go inside the angle brackets after `as`, the rest follow the `>`.
void emit_qualified_path(TokenSeq& out, const std::optional<QSelf>& qself, const PathNode& path) {
  if (!qself) {
    path.to_tokens(out);
    return;
  }
  const size_t n = path.segments.items.size();
  // Clamped to the segment count, since a larger `position` would make the loops below index past
  // the end of `items`. For `<T as Tr>::Assoc`, n is 2 and pos is 1: `Tr` goes inside the brackets
  // and `Assoc` after them. For `<Node<T>>::LEN`, pos is 0 and there is no `as` part.
  const size_t pos = qself->position < n ? qself->position : n;
  out.push(qself->lt);
  qself->type->to_tokens(out);
  if (pos > 0) {
    out.push(keyword_or(qself->as_kw.value_or(IdentToken()), "as"));
    // With a trait part, a leading `::` belongs to the trait path, as in `<T as ::a::Tr>::B`, so
    // it is written inside the brackets and not again after the `>`.
    if (path.leading) path.leading->to_tokens(out);
    emit_path_segments(out, path.segments, 0, pos);
  }
  out.push(qself->gt);
  // Without a trait part, `leading` holds the `::` that follows the `>`. One is made up only when
  // a segment follows.
  if (pos == 0) {
    if (path.leading) {
      path.leading->to_tokens(out);
    } else if (n > 0) {
      Colon2::at(SourceSpan::call_site()).to_tokens(out);
    }
  } else if (pos < n) {
    // This is the separator that the call for segments 0 to pos skipped. It joins the last trait
    // segment to the first one after the `>`. When pos equals n nothing follows the bracket, so no
    // `::` is written.
    if (pos - 1 < path.segments.seps.size()) {
      path.segments.seps[pos - 1].to_tokens(out);
    } else {
      Colon2::at(SourceSpan::call_site()).to_tokens(out);
    }
  }
  emit_path_segments(out, path.segments, pos, n);
}

}  // namespace

// ---- Leaves, paths ----------------------------------------------------------

LifetimeNode LifetimeNode::make(std::string_view text, SourceSpan span) {
  // Drops one leading apostrophe, so "'a" and "a" give the same node. `ident` must hold the bare
  // name, because comparison uses it and `text()` puts the apostrophe back.
  if (!text.empty() && text.front() == '\'') text.remove_prefix(1);
  LifetimeNode lt;
  lt.apostrophe = PunctToken('\'', PunctSpacing::Joint, span);
  lt.ident = IdentToken(std::string(text), span);
  return lt;
}

void LifetimeNode::to_tokens(TokenSeq& out) const {
  PunctToken a = apostrophe;
  a.spacing = PunctSpacing::Joint;  // a lifetime's apostrophe always sticks to its name
  out.push(a);
  out.push(ident);
}

void BoundLifetimes::to_tokens(TokenSeq& out) const {
  out.push(keyword_or(for_kw, "for"));
  // A default-constructed BoundLifetimes has `ch == 0` in both brackets, so a node built by hand
  // needs only its lifetimes filled in.
  out.push(lt.ch ? lt : call_site_punct('<'));
  emit_punctuated(out, lifetimes, ',');
  out.push(gt.ch ? gt : call_site_punct('>'));
}

void TypeParamBound::to_tokens(TokenSeq& out) const {
  switch (kind) {
    case Kind::Lifetime:
      lifetime.to_tokens(out);
      return;
    case Kind::Verbatim:
      out.append(verbatim);
      return;
    case Kind::Trait:
      break;
  }
  TokenSeq inner;
  // With parentheses the whole bound is collected first and then wrapped, so the modifier and the
  // `for<...>` land inside them: `(?Sized)` and not `?(Sized)`. Without them the tokens go
  // straight to `out` and `inner` stays empty.
  TokenSeq& dst = paren ? inner : out;
  if (modifier) dst.push(*modifier);
  if (lifetimes) lifetimes->to_tokens(dst);
  path->to_tokens(dst);
  if (paren) emit_group(out, *paren, std::move(inner));
}

void GenericArgument::to_tokens(TokenSeq& out) const {
  switch (kind) {
    case Kind::Lifetime:
      lifetime.to_tokens(out);
      return;
    case Kind::Type:
      type->to_tokens(out);
      return;
    case Kind::Const:
      expr->to_tokens(out);
      return;
    case Kind::AssocType:
    case Kind::AssocConst:
    case Kind::Constraint:
      break;
  }
  // The three named forms share this layout: name, optional generics on the name, separator, then
  // the value or the bounds.
  out.push(name);
  if (has_name_args) name_args->to_tokens(out);
  PunctToken sep = eq_or_colon;
  // Only a constraint such as `Item: Clone` takes a colon; `Item = T` and `N = 3` take an equals
  // sign.
  if (!sep.ch) sep = call_site_punct(kind == Kind::Constraint ? ':' : '=');
  out.push(sep);
  if (kind == Kind::AssocType) {
    type->to_tokens(out);
  } else if (kind == Kind::AssocConst) {
    expr->to_tokens(out);
  } else {
    emit_punctuated(out, bounds, '+');
  }
}

void AngleArgs::to_tokens(TokenSeq& out) const {
  if (turbofish) turbofish->to_tokens(out);
  // No fallback is needed for the brackets, as the member initializers already supply `<` and `>`
  // at the call site.
  out.push(lt);
  emit_punctuated(out, args, ',');
  out.push(gt);
}

void ReturnType::to_tokens(TokenSeq& out) const {
  PunctToken d = dash;
  // Set on a copy, whatever spacing was stored, so that `-` and `>` are read as the one operator
  // `->`.
  d.spacing = PunctSpacing::Joint;
  out.push(d);
  out.push(gt);
  type->to_tokens(out);
}

void ParenArgs::to_tokens(TokenSeq& out) const {
  TokenSeq inner;
  emit_punctuated(inner, inputs, ',');
  emit_group(out, paren, std::move(inner));
  if (output) output->to_tokens(out);
}

void PathArguments::to_tokens(TokenSeq& out) const {
  // Both `angle` and `paren` exist in every node, but only the one named by `kind` is written;
  // filling one in without setting `kind` has no effect.
  switch (kind) {
    case Kind::None:
      return;
    case Kind::Angle:
      angle.to_tokens(out);
      return;
    case Kind::Paren:
      paren.to_tokens(out);
      return;
  }
}

void PathSegment::to_tokens(TokenSeq& out) const {
  out.push(ident);
  args.to_tokens(out);
}

PathNode PathNode::from_ident(IdentToken ident) {
  PathNode p;
  p.segments.items.push_back(PathSegment{std::move(ident), {}});
  return p;
}

void PathNode::push_segment(IdentToken ident, SourceSpan colons) {
  // The callback runs only when the current last segment has no separator after it. Pushing `c`
  // onto `a::b` adds a `::` at `colons`; pushing onto an empty path, or one that already ends in
  // `::`, leaves `colons` unused.
  segments.push(PathSegment{std::move(ident), {}}, [&] { return Colon2::at(colons); });
}

void PathNode::to_tokens(TokenSeq& out) const {
  if (leading) leading->to_tokens(out);
  emit_path_segments(out, segments, 0, segments.items.size());
}

void TypePathNode::to_tokens(TokenSeq& out) const { emit_qualified_path(out, qself, path); }

void PathExprNode::to_tokens(TokenSeq& out) const { emit_qualified_path(out, qself, path); }

// ---- Types ------------------------------------------------------------------

namespace {

// Writes one alternative of a TypeNode; visited, so one operator per form.
struct TypeEmitter {
  // A reference, which is why the const operators below can still append to it.
  TokenSeq& out;

  void operator()(const TypePathNode& t) const { t.to_tokens(out); }
  void operator()(const TypeReference& t) const {
    out.push(t.amp);
    if (t.lifetime) t.lifetime->to_tokens(out);
    if (t.mut_kw) out.push(*t.mut_kw);
    t.elem->to_tokens(out);
  }
  void operator()(const TypeSlice& t) const { emit_group(out, t.bracket, to_token_seq(*t.elem)); }
  void operator()(const TypeArray& t) const {
    TokenSeq inner;
    t.elem->to_tokens(inner);
    inner.push(t.semi.ch ? t.semi : call_site_punct(';'));
    t.len->to_tokens(inner);
    emit_group(out, t.bracket, std::move(inner));
  }
  void operator()(const TypePtr& t) const {
    out.push(t.star);
    out.push(keyword_or(t.const_or_mut, "const"));
    t.elem->to_tokens(out);
  }
  void operator()(const TypeParen& t) const { emit_group(out, t.paren, to_token_seq(*t.elem)); }
  void operator()(const TypeGroup& t) const { emit_group(out, t.group, to_token_seq(*t.elem)); }
  void operator()(const TypeTuple& t) const {
    TokenSeq inner;
    emit_punctuated(inner, t.elems, ',');
    // A one-element tuple needs its comma to stay a tuple.
    if (t.elems.items.size() == 1 && t.elems.seps.empty()) inner.push(call_site_punct(','));
    emit_group(out, t.paren, std::move(inner));
  }
  void operator()(const TypeBareFn& t) const {
    if (t.lifetimes) t.lifetimes->to_tokens(out);
    // Holds everything between the `for<...>` and `fn`, such as `unsafe extern "C"`, so it has to
    // come before the keyword.
    out.append(t.prefix);
    out.push(keyword_or(t.fn_kw, "fn"));
    TokenSeq inner;
    // Looped by hand because BareFnArg has no `to_tokens` for emit_punctuated to call, and because
    // the last argument needs a comma when a variadic part follows.
    for (size_t i = 0; i < t.inputs.items.size(); ++i) {
      const BareFnArg& a = t.inputs.items[i];
      emit_all(inner, a.attrs);
      if (a.name) {
        inner.push(*a.name);
        inner.push(a.colon ? *a.colon : call_site_punct(':'));
      }
      a.type->to_tokens(inner);
      if (i < t.inputs.seps.size()) {
        // With one input `A`, no stored separator and a variadic `...`, `i + 1 < 1` is false but
        // `variadic` is not empty, so the comma is added and the result is `(A, ...)`.
        inner.push(t.inputs.seps[i]);
      } else if (i + 1 < t.inputs.items.size() || !t.variadic.empty()) {
        inner.push(call_site_punct(','));
      }
    }
    inner.append(t.variadic);
    emit_group(out, t.paren, std::move(inner));
    if (t.output) t.output->to_tokens(out);
  }
  void operator()(const TypeImplTrait& t) const {
    out.push(keyword_or(t.impl_kw, "impl"));
    emit_punctuated(out, t.bounds, '+');
  }
  void operator()(const TypeTraitObject& t) const {
    // Unlike `impl` above, a missing `dyn` is not filled in: a trait object written without it is
    // given back without it.
    if (t.dyn_kw) out.push(*t.dyn_kw);
    emit_punctuated(out, t.bounds, '+');
  }
  void operator()(const TypeMacro& t) const {
    t.path.to_tokens(out);
    out.push(t.bang.ch ? t.bang : call_site_punct('!'));
    out.push(t.args);
  }
  void operator()(const TypeInfer& t) const { out.push(keyword_or(t.underscore, "_")); }
  void operator()(const TypeNever& t) const { out.push(t.bang.ch ? t.bang : call_site_punct('!')); }
  void operator()(const TypeVerbatim& t) const { out.append(t.tokens); }
};

// Writes one alternative of an ExprNode.
struct ExprEmitter {
  TokenSeq& out;

  void operator()(const ExprLit& e) const { out.push(e.lit); }
  void operator()(const ExprGroup& e) const { emit_group(out, e.group, to_token_seq(*e.inner)); }
  void operator()(const ExprParen& e) const { emit_group(out, e.paren, to_token_seq(*e.inner)); }
  // No parentheses are added for precedence; grouping exists only where the tree has an ExprParen
  // or ExprGroup. An edit that puts `a + b` under a unary `-` without one would print `-a + b`.
  void operator()(const ExprBinary& e) const {
    e.lhs->to_tokens(out);
    // An operator of several characters, such as `<<`, is stored as several tokens, each keeping
    // its own spacing and span.
    for (const PunctToken& p : e.op) out.push(p);
    e.rhs->to_tokens(out);
  }
  void operator()(const ExprUnary& e) const {
    out.push(e.op);
    e.operand->to_tokens(out);
  }
  void operator()(const ExprCall& e) const {
    e.func->to_tokens(out);
    TokenSeq inner;
    emit_punctuated(inner, e.args, ',');
    emit_group(out, e.paren, std::move(inner));
  }
  void operator()(const ExprCast& e) const {
    e.expr->to_tokens(out);
    out.push(keyword_or(e.as_kw, "as"));
    e.type->to_tokens(out);
  }
  void operator()(const ExprField& e) const {
    e.base->to_tokens(out);
    out.push(e.dot.ch ? e.dot : call_site_punct('.'));
    out.push(e.member);
  }
  void operator()(const ExprIndex& e) const {
    e.expr->to_tokens(out);
    emit_group(out, e.bracket, to_token_seq(*e.index));
  }
  void operator()(const ExprPath& e) const { e.path.to_tokens(out); }
  void operator()(const ExprVerbatim& e) const { out.append(e.tokens); }
};

}  // namespace

// A default-constructed node holds an empty TypeVerbatim and so writes nothing.
void TypeNode::to_tokens(TokenSeq& out) const { std::visit(TypeEmitter{out}, v); }

void ExprNode::to_tokens(TokenSeq& out) const { std::visit(ExprEmitter{out}, v); }

// ---- Attributes, visibility ---------------------------------------------------

void AttributeNode::to_tokens(TokenSeq& out) const {
  out.push(pound);
  if (bang) out.push(*bang);
  // Built from the inside out: the path with its arguments, then the `unsafe(...)` wrapper, then
  // the invisible group, and last the square brackets. `#[unsafe(no_mangle)]` goes from
  // `no_mangle` to `unsafe(no_mangle)` to the bracketed form. Swapping the wrapping steps would
  // change the nesting.
  TokenSeq body;
  path.to_tokens(body);
  switch (form) {
    case Form::Path:
      break;
    case Form::List:
      body.push_group(list_delim.delimiter, list_tokens, list_delim.span);
      break;
    case Form::NameValue:
      body.push(eq.ch ? eq : call_site_punct('='));
      body.append(value_tokens);
      break;
  }
  if (unsafe_kw) {
    TokenSeq wrapped;
    wrapped.push(*unsafe_kw);
    Delim d = unsafe_paren.value_or(Delim{GroupDelimiter::Parenthesis, SourceSpan::call_site()});
    emit_group(wrapped, d, std::move(body));
    // `body` was moved from just above, so it must be assigned again before the next step uses it.
    body = std::move(wrapped);
  }
  if (meta_group) {
    TokenSeq wrapped;
    emit_group(wrapped, *meta_group, std::move(body));
    body = std::move(wrapped);
  }
  emit_group(out, bracket, std::move(body));
}

void VisibilityNode::to_tokens(TokenSeq& out) const {
  if (kind == Kind::Inherited) {
    // A macro's `$vis` can match nothing and still arrive as an invisible group; the empty group
    // is written back to keep the input's shape.
    if (group) emit_group(out, *group, TokenSeq());
    return;
  }
  TokenSeq grouped;
  // As with parenthesised bounds, the tokens are gathered in `grouped` only when a group has to
  // enclose them.
  TokenSeq& dst = group ? grouped : out;
  dst.push(keyword_or(pub_kw, "pub"));
  if (kind == Kind::Restricted) {
    TokenSeq inner;
    if (in_kw) inner.push(*in_kw);
    path.to_tokens(inner);
    emit_group(dst, paren, std::move(inner));
  }
  if (group) emit_group(out, *group, std::move(grouped));
}

// ---- Generics -------------------------------------------------------------------

void GenericParamDecl::to_tokens(TokenSeq& out) const {
  emit_all(out, attrs);
  switch (kind) {
    case Kind::Lifetime:
      lifetime.to_tokens(out);
      // Either condition is enough: a colon written with no bounds after it (`'a:`) is kept, and
      // bounds added to a parameter that had no colon get one.
      if (colon || !lifetime_bounds.empty()) {
        out.push(colon ? *colon : call_site_punct(':'));
        emit_punctuated(out, lifetime_bounds, '+');
      }
      return;
    case Kind::Type:
      out.push(ident);
      // If a walk pushes `Clone` onto a plain `T`, `colon` is still empty but `bounds` is not, so
      // the output is `T: Clone`.
      if (colon || !bounds.empty()) {
        out.push(colon ? *colon : call_site_punct(':'));
        emit_punctuated(out, bounds, '+');
      }
      if (default_type) {
        out.push(eq ? *eq : call_site_punct('='));
        default_type->to_tokens(out);
      }
      return;
    case Kind::Const:
      out.push(keyword_or(const_kw, "const"));
      out.push(ident);
      // Written unconditionally, since the type of a const parameter is not optional.
      out.push(colon ? *colon : call_site_punct(':'));
      const_type->to_tokens(out);
      if (default_expr) {
        out.push(eq ? *eq : call_site_punct('='));
        default_expr->to_tokens(out);
      }
      return;
  }
}

void WherePredicateNode::to_tokens(TokenSeq& out) const {
  if (kind == Kind::Lifetime) {
    lifetime.to_tokens(out);
    // The colon is written even when the bounds are empty, because a predicate cannot do without
    // it.
    out.push(colon.ch ? colon : call_site_punct(':'));
    emit_punctuated(out, lifetime_bounds, '+');
    return;
  }
  if (lifetimes) lifetimes->to_tokens(out);
  bounded.to_tokens(out);
  out.push(colon.ch ? colon : call_site_punct(':'));
  emit_punctuated(out, bounds, '+');
}

void WhereClauseNode::to_tokens(TokenSeq& out) const {
  // An empty clause made by the system renders as nothing; a `where`
  // written in the input with nothing after it is given back as written.
  if (predicates.empty() && (where_kw.text.empty() || where_kw.span.is_call_site())) return;
  out.push(keyword_or(where_kw, "where"));
  emit_punctuated(out, predicates, ',');
}

// Returns a reference into the optional, so it dangles once `where_clause` is reset or the
// GenericsDecl goes away. Calling this and then adding no predicate leaves the output unchanged,
// because a call-site `where` without predicates is not emitted.
WhereClauseNode& GenericsDecl::ensure_where_clause() {
  if (!where_clause) {
    where_clause.emplace();
    where_clause->where_kw = IdentToken("where", SourceSpan::call_site());
  }
  return *where_clause;
}

void GenericsDecl::to_tokens(TokenSeq& out) const {
  // `<>` as written is kept; without parameters and brackets there is nothing.
  if (params.empty() && !(lt && gt)) return;
  out.push(lt ? *lt : call_site_punct('<'));
  emit_punctuated(out, params, ',');
  out.push(gt ? *gt : call_site_punct('>'));
}

// The pointers refer to elements of `g.params.items`. Adding or removing parameters, or destroying
// `g`, invalidates them, and they do not refer to the parameters of a copy of `g`.
std::vector<const GenericParamDecl*> type_params_of(const GenericsDecl& g) {
  std::vector<const GenericParamDecl*> out;
  for (const GenericParamDecl& p : g.params.items) {
    if (p.kind == GenericParamDecl::Kind::Type) out.push_back(&p);
  }
  return out;
}

// ---- Fields, variants, the item -----------------------------------------------------

void FieldDecl::to_tokens(TokenSeq& out) const {
  emit_all(out, attrs);
  vis.to_tokens(out);
  // Tuple fields have no name, and for them a stored colon is ignored as well.
  if (ident) {
    out.push(*ident);
    out.push(colon ? *colon : call_site_punct(':'));
  }
  type.to_tokens(out);
}

void FieldsDecl::to_tokens(TokenSeq& out) const {
  // Differs from a named list with no fields, which still writes its empty braces.
  if (kind == Kind::Unit) return;
  TokenSeq inner;
  emit_punctuated(inner, fields, ',');
  emit_group(out, delim, std::move(inner));
}

void VariantDecl::to_tokens(TokenSeq& out) const {
  emit_all(out, attrs);
  out.push(ident);
  fields.to_tokens(out);
  // The `=` depends on the discriminant: a stored `eq` without an expression is not written.
  if (discriminant) {
    out.push(eq ? *eq : call_site_punct('='));
    discriminant->to_tokens(out);
  }
}

void MemberNode::to_tokens(TokenSeq& out) const {
  // A null name means the variant holds the position, so `index()` cannot throw in the other
  // branch. Position 0 is written as the plain literal `0`.
  if (const IdentToken* n = name()) {
    out.push(*n);
  } else {
    out.push(LiteralToken(std::to_string(index()), index_span));
  }
}

void InputItem::to_tokens(TokenSeq& out) const {
  emit_all(out, attrs);
  vis.to_tokens(out);
  out.push(keyword);
  out.push(ident);
  generics.to_tokens(out);
  // GenericsDecl leaves its where clause out, so the place is chosen here. `struct N<T> where T:
  // Copy { a: T }` has it before the fields, `struct P<T>(T) where T: Copy;` after them. Enums and
  // unions always take the first form, whatever the flag says.
  const bool where_last = body.kind == ItemBody::Kind::Struct && where_after_fields;
  if (!where_last && generics.where_clause) generics.where_clause->to_tokens(out);
  if (body.kind == ItemBody::Kind::Enum) {
    TokenSeq inner;
    emit_punctuated(inner, body.variants, ',');
    emit_group(out, body.brace, std::move(inner));
  } else {
    body.fields.to_tokens(out);
  }
  if (where_last && generics.where_clause) generics.where_clause->to_tokens(out);
  // Must stay last, since in a tuple struct the semicolon comes after the trailing where clause.
  if (body.semi) out.push(*body.semi);
}

}  // namespace tarvo
