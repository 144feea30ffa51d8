// Pieces the grammar files of the parser share with one another.
//
// Not an interface for the rest of the engine: parser.h is. Everything here
// works on a ParseStream the caller owns.
#pragma once

#include <string>
#include <string_view>

#include "syntax/parser.h"

// Evaluates a Result-returning expression; on failure returns its error from
// the enclosing function, else assigns its value to `lhs`.
#define TARVO_TRY(lhs, expr)                                  \
  do {                                                        \
    auto tarvo_try_result_ = (expr);                          \
    if (!tarvo_try_result_.ok()) return std::move(tarvo_try_result_.error()); \
    lhs = std::move(tarvo_try_result_.value());               \
  } while (0)

namespace tarvo::parse_detail {

// Input nested deeper than this is refused instead of recursed into.
inline constexpr size_t kMaxDepth = 256;
// The stack a parse may use, whatever the depth: the engine runs on the
// compiler's thread and unoptimized or instrumented builds use far larger
// frames than the depth limit alone would allow for.
inline constexpr size_t kMaxStackBytes = size_t{1} << 20;

// Counts one level of recursion on a stream for its lifetime; `ok()` is
// false once the limit is passed (the caller then returns `error()`).
class DepthGuard {
 public:
  explicit DepthGuard(ParseStream& s) : s_(&s) { s_->set_depth(s_->depth() + 1); }
  ~DepthGuard() { s_->set_depth(s_->depth() - 1); }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  bool ok() const { return s_->depth() <= kMaxDepth && s_->stack_used() <= kMaxStackBytes; }
  SyntaxError error() const { return s_->error("recursion limit reached while parsing"); }

 private:
  ParseStream* s_;
};

// Strict and reserved keywords: never an identifier unless written raw.
bool is_keyword(std::string_view text);
// Keywords that can begin or be a path segment (`self`, `Self`, `super`, `crate`).
bool is_path_segment_keyword(std::string_view text);

// `c1` joint-followed by `c2` at `ahead`.
bool peek_punct2(const ParseStream& s, char c1, char c2, size_t ahead = 0);
bool peek_colon2(const ParseStream& s, size_t ahead = 0);
Result<Colon2> parse_colon2(ParseStream& s);

// The tokens between two positions of a stream, copied.
TokenSeq copy_range(const ParseStream& s, size_t from, size_t to);

// Items read by `parse_one(in)` up to the end of `in`, separated by commas,
// a trailing comma allowed; appended to `list` with their commas.
template <class T, class F>
Result<bool> parse_comma_list(ParseStream& in, Punctuated<T>& list, F parse_one) {
  while (!in.is_empty()) {
    T item;
    TARVO_TRY(item, parse_one(in));
    list.items.push_back(std::move(item));
    if (in.is_empty()) break;
    PunctToken comma;
    TARVO_TRY(comma, in.parse_punct(','));
    list.seps.push_back(comma);
  }
  return true;
}

// The end span to use inside a group's contents.
SourceSpan group_end_span(const GroupToken& g);

enum class PathStyle { Type, Expr, Mod };

// A path after any qualified self: optional `::`, then segments.
Result<PathNode> parse_path_with(ParseStream& s, PathStyle style);
// `<T as Tr>::rest` or a plain path.
Result<PathExprNode> parse_qualified_path(ParseStream& s, PathStyle style);
Result<AngleArgs> parse_angle_args(ParseStream& s, std::optional<Colon2> turbofish);
// More `::segment`s after the segments already in `path`.
Result<PathNode> continue_path(ParseStream& s, PathNode path, PathStyle style);
// `-> T` (the caller has seen `->`).
Result<ReturnType> parse_return_type(ParseStream& s);
// The output of parenthesized inputs: `-> T` when `->` comes next, else nothing.
Result<std::optional<ReturnType>> parse_optional_return_type(ParseStream& s);

// Types; `allow_plus` admits `A + B` trait objects at this position.
Result<TypeNode> parse_type_with(ParseStream& s, bool allow_plus);
// The type that begins with the segments already in `path`.
Result<TypeNode> continue_path_type(ParseStream& s, PathNode path, bool allow_plus);
Result<BoundLifetimes> parse_bound_lifetimes(ParseStream& s);
Result<TypeParamBound> parse_bound(ParseStream& s);
bool peek_bound_start(const ParseStream& s);
// Bounds after `:` or `impl`/`dyn`, separated by `+`, trailing `+` allowed;
// at least one when `require_one`.
Result<Bounds> parse_bounds_with(ParseStream& s, bool require_one);

// Expressions; `allow_struct` is false in the heads of `if`, `while`,
// `match` and `for` where a brace begins the body.
Result<ExprNode> parse_expr_with(ParseStream& s, bool allow_struct);
// A const generic argument or default: literal, `-` literal, block or
// `true`/`false`.
Result<ExprNode> parse_const_arg(ParseStream& s);
bool peek_const_arg_start(const ParseStream& s);

Result<GenericParamDecl> parse_generic_param(ParseStream& s);
// Where predicates separated by commas up to the end of the stream, a
// trailing comma allowed: the value of a `bound` attribute.
Result<std::vector<WherePredicateNode>> parse_where_predicate_list(ParseStream& s);

}  // namespace tarvo::parse_detail
