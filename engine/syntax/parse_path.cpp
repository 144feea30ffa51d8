// Paths: segments, angle-bracketed and parenthesized arguments, qualified self.
#include "syntax/parse_detail.h"

namespace tarvo {
namespace parse_detail {
namespace {

// Module style takes any identifier, keywords included. The other styles refuse keywords except
// `self`, `Self`, `super` and `crate`; a raw identifier such as `r#match` passes in all of them.
bool peek_segment_ident(const ParseStream& s, PathStyle style, size_t ahead = 0) {
  const TokenTree* t = s.peek(ahead);
  if (!t || !t->ident()) return false;
  const IdentToken& id = *t->ident();
  return style == PathStyle::Mod || id.is_raw() || !is_keyword(id.text) || is_path_segment_keyword(id.text);
}

Result<IdentToken> parse_segment_ident(ParseStream& s, PathStyle style) {
  if (!peek_segment_ident(s, style)) {
    const TokenTree* t = s.peek();
    if (t && t->ident()) return s.error("expected identifier, found keyword `" + t->ident()->text + "`");
    return s.error("expected identifier");
  }
  return *s.next().ident();
}

// The group holds the inputs, but the `->` comes after it, so the output is read from the outer
// stream. For `Fn(A, B) -> C`, `A` and `B` come from `in` and `C` from `s`.
Result<ParenArgs> parse_paren_args(ParseStream& s) {
  const GroupToken& g = *s.next().group();
  ParenArgs a;
  a.paren = Delim{g.delimiter, g.span};
  ParseStream in = s.nested(g);
  while (!in.is_empty()) {
    TypeNode t;
    TARVO_TRY(t, parse_type_with(in, true));
    a.inputs.items.push_back(std::move(t));
    if (in.is_empty()) break;
    PunctToken comma;
    TARVO_TRY(comma, in.parse_punct(','));
    a.inputs.seps.push_back(comma);
  }
  TARVO_TRY(a.output, parse_optional_return_type(s));
  return a;
}

// What counts as arguments depends on the style. Module paths have none, `::<` is recognized in
// the other two, and a bare `<` or parentheses count in type style alone. In an expression `a < b`
// is a comparison and `f(x)` a call, so those tokens are left for the caller.
Result<PathArguments> parse_segment_args(ParseStream& s, PathStyle style) {
  PathArguments args;
  if (style == PathStyle::Mod) return args;
  // `::` is two tokens, hence the `<` at offset 2. Testing both before consuming leaves the `::`
  // of `a::b` for parse_path_tail.
  if (peek_colon2(s) && s.peek_punct('<', 2)) {
    Colon2 c;
    TARVO_TRY(c, parse_colon2(s));
    args.kind = PathArguments::Kind::Angle;
    TARVO_TRY(args.angle, parse_angle_args(s, c));
    return args;
  }
  if (style != PathStyle::Type) return args;
  if (s.peek_punct('<') && !peek_punct2(s, '<', '=')) {
    args.kind = PathArguments::Kind::Angle;
    TARVO_TRY(args.angle, parse_angle_args(s, std::nullopt));
  } else if (s.peek_group(GroupDelimiter::Parenthesis)) {
    args.kind = PathArguments::Kind::Paren;
    TARVO_TRY(args.paren, parse_paren_args(s));
  }
  return args;
}

// Segments after the first: `::` followed by a segment.
Result<bool> parse_path_tail(ParseStream& s, PathStyle style, PathNode& path) {
  // Both the `::` and a usable segment after it are required before anything is consumed, so in
  // `a::*` the `::` stays unread.
  while (peek_colon2(s) && peek_segment_ident(s, style, 2)) {
    Colon2 c;
    TARVO_TRY(c, parse_colon2(s));
    PathSegment seg;
    TARVO_TRY(seg.ident, parse_segment_ident(s, style));
    TARVO_TRY(seg.args, parse_segment_args(s, style));
    // Separator and segment are pushed as a pair, which keeps `seps` one shorter than `items`.
    path.segments.seps.push_back(c);
    path.segments.items.push_back(std::move(seg));
  }
  return true;
}

Result<bool> parse_segments(ParseStream& s, PathStyle style, PathNode& path) {
  PathSegment first;
  TARVO_TRY(first.ident, parse_segment_ident(s, style));
  TARVO_TRY(first.args, parse_segment_args(s, style));
  path.segments.items.push_back(std::move(first));
  return parse_path_tail(s, style, path);
}

// Decides by lookahead in this order: lifetime, const value, a name followed by `=`, `:` or `<`,
// and otherwise a type. A name with angle arguments stays undecided until they have been read,
// because `Item<'a> = T` is a binding and `Vec<u8>` a type.
Result<GenericArgument> parse_generic_argument(ParseStream& s) {
  GenericArgument a;
  if (s.peek_lifetime()) {
    a.kind = GenericArgument::Kind::Lifetime;
    TARVO_TRY(a.lifetime, s.parse_lifetime());
    return a;
  }
  if (peek_const_arg_start(s)) {
    a.kind = GenericArgument::Kind::Const;
    TARVO_TRY(*a.expr, parse_const_arg(s));
    return a;
  }
  const TokenTree* t = s.peek();
  const bool named = t && t->ident() && (t->ident()->is_raw() || !is_keyword(t->ident()->text));
  if (named) {
    // Offset 1 is the token after the name. Joined `==` and `::` are excluded, so `T::Item` falls
    // through to the type parser at the end.
    const bool eq_next = s.peek_punct('=', 1) && !peek_punct2(s, '=', '=', 1);
    const bool colon_next = s.peek_punct(':', 1) && !peek_colon2(s, 1);
    const bool angle_next = s.peek_punct('<', 1);
    if (eq_next || colon_next || angle_next) {
      IdentToken name = *s.next().ident();
      std::optional<AngleArgs> name_args;
      if (angle_next) {
        AngleArgs aa;
        TARVO_TRY(aa, parse_angle_args(s, std::nullopt));
        name_args = std::move(aa);
      }
      // Tested again at the cursor, since angle arguments may have been consumed after the first
      // lookahead.
      const bool eq = s.peek_punct('=') && !peek_punct2(s, '=', '=');
      const bool colon = s.peek_punct(':') && !peek_colon2(s);
      if (!eq && !colon) {
        // Not a binding after all: `name<args>` begins a path type. Go on from
        // the segment already read rather than reading it a second time.
        PathNode path;
        PathSegment seg;
        seg.ident = std::move(name);
        if (name_args) {
          seg.args.kind = PathArguments::Kind::Angle;
          seg.args.angle = std::move(*name_args);
        }
        path.segments.items.push_back(std::move(seg));
        TARVO_TRY(*a.type, continue_path_type(s, std::move(path), true));
        a.kind = GenericArgument::Kind::Type;
        return a;
      }
      a.name = std::move(name);
      if (name_args) {
        *a.name_args = std::move(*name_args);
        a.has_name_args = true;
      }
      a.eq_or_colon = *s.next().punct();
      if (colon) {
        a.kind = GenericArgument::Kind::Constraint;
        TARVO_TRY(a.bounds, parse_bounds_with(s, false));
      } else if (peek_const_arg_start(s)) {
        a.kind = GenericArgument::Kind::AssocConst;
        TARVO_TRY(*a.expr, parse_const_arg(s));
      } else {
        a.kind = GenericArgument::Kind::AssocType;
        TARVO_TRY(*a.type, parse_type_with(s, true));
      }
      return a;
    }
  }
  a.kind = GenericArgument::Kind::Type;
  TARVO_TRY(*a.type, parse_type_with(s, true));
  return a;
}

}  // namespace

// Expects the caller to have seen `->`; both tokens are taken without a test.
Result<ReturnType> parse_return_type(ParseStream& s) {
  ReturnType r;
  r.dash = *s.next().punct();
  r.gt = *s.next().punct();
  TARVO_TRY(*r.type, parse_type_with(s, false));
  return r;
}

Result<std::optional<ReturnType>> parse_optional_return_type(ParseStream& s) {
  if (!peek_punct2(s, '-', '>')) return std::optional<ReturnType>();
  ReturnType r;
  TARVO_TRY(r, parse_return_type(s));
  return std::optional<ReturnType>(std::move(r));
}

// Types nest inside arguments and arguments inside types, so a DepthGuard stands at the head of
// this recursion. Each `>` is its own token: in `Vec<Vec<u8>>` the inner call takes the first and
// the outer call the second. `turbofish` carries a `::` the caller has already consumed.
Result<AngleArgs> parse_angle_args(ParseStream& s, std::optional<Colon2> turbofish) {
  DepthGuard guard(s);
  if (!guard.ok()) return guard.error();
  AngleArgs a;
  a.turbofish = std::move(turbofish);
  TARVO_TRY(a.lt, s.parse_punct('<'));
  while (!s.peek_punct('>')) {
    GenericArgument arg;
    TARVO_TRY(arg, parse_generic_argument(s));
    a.args.items.push_back(std::move(arg));
    if (!s.peek_punct(',')) break;
    a.args.seps.push_back(*s.next().punct());
  }
  if (!s.peek_punct('>')) return s.error(a.args.empty() ? "expected `>`" : "expected `,` or `>`");
  a.gt = *s.next().punct();
  return a;
}

Result<PathNode> parse_path_with(ParseStream& s, PathStyle style) {
  PathNode path;
  if (peek_colon2(s)) {
    Colon2 c;
    TARVO_TRY(c, parse_colon2(s));
    path.leading = c;
  }
  [[maybe_unused]] bool ok;
  TARVO_TRY(ok, parse_segments(s, style, path));
  (void)ok;
  return path;
}

// Extends a path whose earlier segments the caller already holds; without a `::` and a segment
// next, it comes back unchanged.
Result<PathNode> continue_path(ParseStream& s, PathNode path, PathStyle style) {
  [[maybe_unused]] bool ok;
  TARVO_TRY(ok, parse_path_tail(s, style, path));
  (void)ok;
  return path;
}

// For `<T as a::B>::C` the position is 2, the number of trait segments, and the finished path is
// `a::B::C` with three. Module style, or input that doesn't start with `<`, goes to
// parse_path_with instead.
Result<PathExprNode> parse_qualified_path(ParseStream& s, PathStyle style) {
  PathExprNode out;
  if (style == PathStyle::Mod || !s.peek_punct('<')) {
    TARVO_TRY(out.path, parse_path_with(s, style));
    return out;
  }
  DepthGuard guard(s);
  if (!guard.ok()) return guard.error();
  QSelf q;
  q.lt = *s.next().punct();
  TARVO_TRY(*q.type, parse_type_with(s, true));
  PathNode path;
  if (s.peek_ident("as")) {
    q.as_kw = *s.next().ident();
    // The trait is read in type style even within an expression, so `<T as Into<u8>>::into` needs
    // no `::<`.
    TARVO_TRY(path, parse_path_with(s, PathStyle::Type));
    q.position = path.segments.size();
  }
  TARVO_TRY(q.gt, s.parse_punct('>'));
  Colon2 colons;
  TARVO_TRY(colons, parse_colon2(s));
  // The `::` after `>` normally joins the trait's last segment to the next one. In `<T>::C` no
  // segment precedes it, so it becomes the leading `::`, which keeps `seps` one shorter than
  // `items`.
  if (q.position == 0) {
    path.leading = colons;
  } else {
    path.segments.seps.push_back(colons);
  }
  // Read separately because the `::` is already gone, and parse_path_tail expects to find one
  // ahead of each segment.
  PathSegment seg;
  TARVO_TRY(seg.ident, parse_segment_ident(s, style));
  TARVO_TRY(seg.args, parse_segment_args(s, style));
  path.segments.items.push_back(std::move(seg));
  TARVO_TRY(path, continue_path(s, std::move(path), style));
  out.qself = std::move(q);
  out.path = std::move(path);
  return out;
}

}  // namespace parse_detail
}  // namespace tarvo
