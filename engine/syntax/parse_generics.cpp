// Generic parameter lists and where clauses.
#include "syntax/parse_detail.h"

namespace tarvo {

using namespace parse_detail;

namespace {

// A `:` that begins a `::` doesn't count, so `T: X` passes while the colon in `T::X` isn't
// mistaken for the start of a bound list.
bool peek_single_colon(const ParseStream& s) { return s.peek_punct(':') && !peek_colon2(s); }

// `'b + 'c` after a `:`; a trailing `+` is allowed and so is no lifetime at all.
Result<Punctuated<LifetimeNode>> parse_lifetime_bounds(ParseStream& s) {
  Punctuated<LifetimeNode> out;
  while (s.peek_lifetime()) {
    LifetimeNode lt;
    TARVO_TRY(lt, s.parse_lifetime());
    out.items.push_back(std::move(lt));
    // After a consumed `+` the loop test decides: `'b + 'c +` stores two lifetimes and two
    // separators, so `seps` can be as long as `items`.
    if (!s.peek_punct('+')) break;
    out.seps.push_back(*s.next().punct());
  }
  return out;
}

}  // namespace

namespace parse_detail {

// The first token after the attributes picks the kind: an apostrophe joined to a name, the word
// `const`, or another identifier. The comma is left to the caller.
Result<GenericParamDecl> parse_generic_param(ParseStream& s) {
  GenericParamDecl p;
  TARVO_TRY(p.attrs, s.parse_outer_attributes());
  if (s.peek_lifetime()) {
    p.kind = GenericParamDecl::Kind::Lifetime;
    TARVO_TRY(p.lifetime, s.parse_lifetime());
    if (peek_single_colon(s)) {
      p.colon = *s.next().punct();
      TARVO_TRY(p.lifetime_bounds, parse_lifetime_bounds(s));
    }
    return p;
  }
  if (s.peek_ident("const")) {
    p.kind = GenericParamDecl::Kind::Const;
    p.const_kw = *s.next().ident();
    TARVO_TRY(p.ident, s.parse_ident());
    PunctToken colon;
    TARVO_TRY(colon, s.parse_punct(':'));
    p.colon = colon;
    TARVO_TRY(*p.const_type, parse_type_with(s, false));
    if (s.peek_punct('=')) {
      p.eq = *s.next().punct();
      if (peek_const_arg_start(s)) {
        ExprNode e;
        TARVO_TRY(e, parse_const_arg(s));
        p.default_expr = std::move(e);
      } else {
        // This branch takes one bare name and wraps it as a single-segment path without a
        // qualified self. For `= a::B` it would stop after `a`, and parse_generics would then
        // report the leftover `::`.
        PathNode path;
        TARVO_TRY(path.segments.items.emplace_back().ident, s.parse_ident());
        p.default_expr = ExprNode(ExprPath{PathExprNode{std::nullopt, std::move(path)}});
      }
    }
    return p;
  }
  const TokenTree* t = s.peek();
  if (!t || !t->ident()) return s.error("expected generic parameter");
  p.kind = GenericParamDecl::Kind::Type;
  TARVO_TRY(p.ident, s.parse_ident());
  if (peek_single_colon(s)) {
    p.colon = *s.next().punct();
    TARVO_TRY(p.bounds, parse_bounds_with(s, false));
  }
  if (s.peek_punct('=') && !peek_punct2(s, '=', '=')) {
    p.eq = *s.next().punct();
    TypeNode def;
    TARVO_TRY(def, parse_type_with(s, true));
    p.default_type = std::move(def);
  }
  return p;
}

}  // namespace parse_detail

// Without a `<` this returns an empty declaration and consumes nothing, so it can be called
// unconditionally after a name. `<>` and a trailing comma are both accepted, since the loop tests
// for `>` before each parameter.
Result<GenericsDecl> ParseStream::parse_generics() {
  GenericsDecl g;
  if (!peek_punct('<')) return g;
  g.lt = *next().punct();
  while (!peek_punct('>')) {
    GenericParamDecl p;
    TARVO_TRY(p, parse_generic_param(*this));
    g.params.items.push_back(std::move(p));
    if (!peek_punct(',')) break;
    g.params.seps.push_back(*next().punct());
  }
  if (!peek_punct('>')) return error(g.params.empty() ? "expected `>`" : "expected `,` or `>`");
  g.gt = *next().punct();
  return g;
}

Result<WherePredicateNode> ParseStream::parse_where_predicate() {
  WherePredicateNode p;
  if (peek_lifetime()) {
    p.kind = WherePredicateNode::Kind::Lifetime;
    TARVO_TRY(p.lifetime, parse_lifetime());
    TARVO_TRY(p.colon, parse_punct(':'));
    TARVO_TRY(p.lifetime_bounds, parse_lifetime_bounds(*this));
    return p;
  }
  p.kind = WherePredicateNode::Kind::Type;
  if (peek_ident("for")) {
    BoundLifetimes bl;
    TARVO_TRY(bl, parse_bound_lifetimes(*this));
    p.lifetimes = std::move(bl);
  }
  TARVO_TRY(p.bounded, parse_type_with(*this, true));
  if (!peek_single_colon(*this)) return error("expected `:`");
  p.colon = *next().punct();
  TARVO_TRY(p.bounds, parse_bounds_with(*this, false));
  return p;
}

Result<WhereClauseNode> ParseStream::parse_where_clause() {
  WhereClauseNode w;
  TARVO_TRY(w.where_kw, parse_keyword("where"));
  // Stops in front of the body or the `;` without consuming it, because the caller still needs
  // that token. `where {` therefore gives a clause with no predicates.
  while (!is_empty() && !peek_group(GroupDelimiter::Brace) && !peek_punct(';')) {
    WherePredicateNode p;
    TARVO_TRY(p, parse_where_predicate());
    w.predicates.items.push_back(std::move(p));
    if (!peek_punct(',')) break;
    w.predicates.seps.push_back(*next().punct());
  }
  return w;
}

// Reads predicates without a `where` keyword up to the end of the stream. A missing comma is an
// error here, where parse_where_clause just stops. Separators are dropped, and empty input gives
// an empty vector.
Result<std::vector<WherePredicateNode>> parse_detail::parse_where_predicate_list(ParseStream& s) {
  std::vector<WherePredicateNode> out;
  while (!s.is_empty()) {
    WherePredicateNode p;
    TARVO_TRY(p, s.parse_where_predicate());
    out.push_back(std::move(p));
    if (s.is_empty()) break;
    PunctToken comma;
    TARVO_TRY(comma, s.parse_punct(','));
  }
  return out;
}

}  // namespace tarvo
