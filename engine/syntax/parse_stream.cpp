// The parse cursor, its token-level tests, and the whole-sequence entry points.
#include <algorithm>
#include <iterator>

#include "syntax/parse_detail.h"
#include "syntax/stop.h"

namespace tarvo {

using namespace parse_detail;

namespace parse_detail {

// Works on bare text and knows nothing of raw identifiers, so callers have to test `is_raw()` to
// let `r#match` through. `_` is listed and therefore refused as a name; `union` isn't, which
// leaves it usable as one.
bool is_keyword(std::string_view text) {
  static constexpr std::string_view kKeywords[] = {
      "_",      "abstract", "as",      "async",  "await",    "become", "box",   "break", "const",
      "continue", "crate",  "do",      "dyn",    "else",     "enum",   "extern", "false", "final",
      "fn",     "for",      "if",      "impl",   "in",       "let",    "loop",  "macro", "match",
      "mod",    "move",     "mut",     "override", "priv",   "pub",    "ref",   "return", "self",
      "Self",   "static",   "struct",  "super",  "trait",    "true",   "try",   "type",  "typeof",
      "unsafe", "unsized",  "use",     "virtual", "where",   "while",
  };
  return std::find(std::begin(kKeywords), std::end(kKeywords), text) != std::end(kKeywords) || text == "yield";
}

bool is_path_segment_keyword(std::string_view text) {
  return text == "self" || text == "Self" || text == "super" || text == "crate";
}

// The first character must be marked joint, so `::` matches and `: :` doesn't. The spacing of the
// second one is ignored.
bool peek_punct2(const ParseStream& s, char c1, char c2, size_t ahead) {
  const TokenTree* a = s.peek(ahead);
  if (!a || !a->punct() || a->punct()->ch != c1 || a->punct()->spacing != PunctSpacing::Joint) return false;
  return s.peek_punct(c2, ahead + 1);
}

bool peek_colon2(const ParseStream& s, size_t ahead) { return peek_punct2(s, ':', ':', ahead); }

Result<Colon2> parse_colon2(ParseStream& s) {
  if (!peek_colon2(s)) return s.error("expected `::`");
  Colon2 c;
  c.first = *s.next().punct();
  c.second = *s.next().punct();
  return c;
}

// Copies the half-open range [from, to) of absolute positions without moving the cursor. `from`
// must not exceed `to`, because the unsigned difference would wrap.
TokenSeq copy_range(const ParseStream& s, size_t from, size_t to) {
  TokenSeq out;
  out.reserve(to - from);
  for (size_t i = from; i < to; ++i) out.push(s.seq()[i]);
  return out;
}

SourceSpan group_end_span(const GroupToken& g) {
  SourceSpan s = g.span;
  // Point at the closing delimiter when the group's extent is known.
  if (s.has_location() && s.end_column > 0) {
    s.line = s.end_line;
    // The end column is taken as one past the delimiter, so 12 becomes 11. At 1 there is nothing
    // to step back to, so it stays 1.
    s.column = s.end_column > 1 ? s.end_column - 1 : s.end_column;
  }
  return s;
}

}  // namespace parse_detail

// ---- ParseStream ---------------------------------------------------------------

ParseStream::ParseStream(const TokenSeq& seq, SourceSpan end_span)
    : seq_(&seq), end_span_(end_span), stack_base_(reinterpret_cast<uintptr_t>(__builtin_frame_address(0))) {}

// The child reports end-of-input errors at the group's closing delimiter when that location is
// known. It sits one level deeper and inherits the parent's stack base; with its own, stack_used()
// would restart near zero in each group.
ParseStream ParseStream::nested(const GroupToken& group) const {
  ParseStream s(group.stream, group_end_span(group));
  s.depth_ = depth_ + 1;
  s.stack_base_ = stack_base_;
  return s;
}

// Assumes a stack that grows toward lower addresses. A frame at or above the base yields 0 rather
// than a wrapped unsigned difference.
size_t ParseStream::stack_used() const {
  const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  return here < stack_base_ ? stack_base_ - here : 0;
}

bool ParseStream::is_empty() const { return pos_ >= seq_->size(); }

// Returns null past the end, which the other peek tests build on. Invisible groups aren't looked
// through: the caller gets the group token itself.
const TokenTree* ParseStream::peek(size_t ahead) const {
  size_t i = pos_ + ahead;
  return i < seq_->size() ? &(*seq_)[i] : nullptr;
}

bool ParseStream::peek_punct(char c, size_t ahead) const {
  const TokenTree* t = peek(ahead);
  return t && t->is_punct(c);
}

bool ParseStream::peek_ident(std::string_view text, size_t ahead) const {
  const TokenTree* t = peek(ahead);
  return t && t->is_ident(text);
}

bool ParseStream::peek_group(GroupDelimiter d, size_t ahead) const {
  const TokenTree* t = peek(ahead);
  return t && t->group() && t->group()->delimiter == d;
}

// The joint apostrophe and the identifier are two tokens. Keywords aren't filtered, so `'static`
// passes.
bool ParseStream::peek_lifetime() const {
  const TokenTree* t = peek();
  if (!t || !t->is_punct('\'') || t->punct()->spacing != PunctSpacing::Joint) return false;
  const TokenTree* n = peek(1);
  return n && n->ident();
}

// Running out is treated as a bug in the parser and not as bad input, so callers have to peek
// first. The reference points into the sequence and stays usable after the cursor moves on.
const TokenTree& ParseStream::next() {
  if (is_empty()) unreachable("token requested past the end of the input");
  return (*seq_)[pos_++];
}

SourceSpan ParseStream::next_span() const {
  const TokenTree* t = peek();
  return t ? t->span() : end_span_;
}

// At the end there is no token to point at, so `end_span_` is used and the text gains a prefix:
// "expected `>`" becomes "unexpected end of input, expected `>`".
SyntaxError ParseStream::error(std::string text) const {
  if (is_empty()) return SyntaxError::at(end_span_, "unexpected end of input, " + text);
  return SyntaxError::at(next_span(), std::move(text));
}

Result<PunctToken> ParseStream::parse_punct(char c) {
  if (!peek_punct(c)) return error(std::string("expected `") + c + "`");
  return *next().punct();
}

// Accepts `r#match` and `async` but refuses `match`; parse_any_ident takes all three. A refusal
// leaves the cursor in place.
Result<IdentToken> ParseStream::parse_ident() {
  const TokenTree* t = peek();
  if (!t || !t->ident()) return error("expected identifier");
  // The words reserved only from the 2018 edition on are plain names in a
  // 2015 crate, and the compiler has already checked the item against its
  // crate's edition: a field or type named `async` reaches the derive only
  // from a crate where that is valid.
  static constexpr std::string_view kLaterKeywords[] = {"async", "await", "dyn", "try"};
  const std::string& text = t->ident()->text;
  const bool later = std::find(std::begin(kLaterKeywords), std::end(kLaterKeywords), text) != std::end(kLaterKeywords);
  if (!t->ident()->is_raw() && !later && is_keyword(text)) {
    return error("expected identifier, found keyword `" + t->ident()->text + "`");
  }
  return *next().ident();
}

Result<IdentToken> ParseStream::parse_any_ident() {
  const TokenTree* t = peek();
  if (!t || !t->ident()) return error("expected identifier");
  return *next().ident();
}

Result<IdentToken> ParseStream::parse_keyword(std::string_view kw) {
  if (!peek_ident(kw)) return error("expected `" + std::string(kw) + "`");
  return *next().ident();
}

Result<LifetimeNode> ParseStream::parse_lifetime() {
  if (!peek_lifetime()) return error("expected lifetime");
  LifetimeNode lt;
  lt.apostrophe = *next().punct();
  lt.ident = *next().ident();
  return lt;
}

Result<TypeNode> ParseStream::parse_type() { return parse_type_with(*this, true); }

Result<PathNode> ParseStream::parse_path() { return parse_path_with(*this, PathStyle::Type); }

Result<PathNode> ParseStream::parse_mod_style_path() { return parse_path_with(*this, PathStyle::Mod); }

// Unlike parse_path, this accepts a leading `<T as X>::`, and its segments take angle arguments
// only after `::`.
Result<PathExprNode> ParseStream::parse_expr_path() { return parse_qualified_path(*this, PathStyle::Expr); }

Result<ExprNode> ParseStream::parse_expr() { return parse_expr_with(*this, true); }

Result<Bounds> ParseStream::parse_bounds() { return parse_bounds_with(*this, false); }

// ---- Whole sequences -------------------------------------------------------------

namespace {

// A failure from `f` is returned first. After a success, leftovers are an error, so `a b` read as
// a path fails at `b`; the ParseStream methods themselves just stop where their grammar ends.
template <class T, class F>
Result<T> parse_whole(const TokenSeq& tokens, F f) {
  ParseStream s(tokens, SourceSpan::call_site());
  Result<T> r = f(s);
  if (!r.ok()) return r;
  if (!s.is_empty()) return s.error("unexpected token");
  return r;
}

}  // namespace

Result<TypeNode> parse_type(const TokenSeq& tokens) {
  return parse_whole<TypeNode>(tokens, [](ParseStream& s) { return s.parse_type(); });
}

Result<PathNode> parse_path(const TokenSeq& tokens) {
  return parse_whole<PathNode>(tokens, [](ParseStream& s) { return s.parse_path(); });
}

Result<PathExprNode> parse_expr_path(const TokenSeq& tokens) {
  return parse_whole<PathExprNode>(tokens, [](ParseStream& s) { return s.parse_expr_path(); });
}

Result<ExprNode> parse_expr(const TokenSeq& tokens) {
  return parse_whole<ExprNode>(tokens, [](ParseStream& s) { return s.parse_expr(); });
}

// Empty input succeeds with an empty vector, since the list parser's loop never starts.
Result<std::vector<WherePredicateNode>> parse_where_predicates(const TokenSeq& tokens) {
  return parse_whole<std::vector<WherePredicateNode>>(tokens, &parse_where_predicate_list);
}

// Type style allows both a qualified `<T as X>::Y` and bare angle arguments, as in `Vec<u8>`.
Result<TypePathNode> parse_generated_type_path(const TokenSeq& tokens) {
  return parse_whole<TypePathNode>(tokens, [](ParseStream& s) -> Result<TypePathNode> {
    PathExprNode p;
    TARVO_TRY(p, parse_qualified_path(s, PathStyle::Type));
    return TypePathNode{std::move(p.qself), std::move(p.path)};
  });
}

// For tokens already known to form a valid type path: a parse error is treated as a bug, and its
// first message goes to unreachable().
TypePathNode parse_generated_type_path_unchecked(const TokenSeq& tokens) {
  Result<TypePathNode> r = parse_generated_type_path(tokens);
  if (!r.ok()) unreachable(r.error().first_text());
  return std::move(*r);
}

// Goes through parse_path, so a qualified `<T as X>::Y` counts as a failure here, unlike in
// parse_generated_type_path_unchecked.
PathNode parse_generated_path_unchecked(const TokenSeq& tokens) {
  Result<PathNode> r = parse_path(tokens);
  if (!r.ok()) unreachable(r.error().first_text());
  return std::move(*r);
}

}  // namespace tarvo
