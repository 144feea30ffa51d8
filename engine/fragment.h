// Generated code whose splice point is decided later.
//
// A body generator returns a `Fragment` without knowing whether it will be
// written as an expression, as statements or as a match-arm body; the
// emitter chosen at the splice point adds the braces or the comma.
#pragma once

#include <cstdint>

#include "syntax/token.h"

namespace tarvo::fragment {

// A piece of generated code: a complete expression, or statements (possibly
// ending in an expression) that need braces to become one. Owns its tokens;
// move it into an emitter when splicing.
class Fragment {
 public:
  enum class Kind : uint8_t { Expr, Block };

  static Fragment Expr(TokenSeq tokens) { return Fragment(Kind::Expr, std::move(tokens)); }
  static Fragment Block(TokenSeq tokens) { return Fragment(Kind::Block, std::move(tokens)); }

  Kind kind() const { return kind_; }
  bool is_expr() const { return kind_ == Kind::Expr; }
  const TokenSeq& tokens() const { return tokens_; }

 private:
  Fragment(Kind kind, TokenSeq tokens) : kind_(kind), tokens_(std::move(tokens)) {}

  Kind kind_;
  TokenSeq tokens_;
};

// The three emitters own the fragment they wrap, so a temporary body can be
// handed straight to a template. Each added brace or comma carries the
// call-site span.

// As an expression: `e`, or `{ b }`.
struct Expr {
  Fragment fragment;
  explicit Expr(Fragment f) : fragment(std::move(f)) {}
  void to_tokens(TokenSeq& out) const;
};

// As statements: `e` or `b`, both bare.
struct Stmts {
  Fragment fragment;
  explicit Stmts(Fragment f) : fragment(std::move(f)) {}
  void to_tokens(TokenSeq& out) const;
};

// As the body of a match arm: `e ,`, or `{ b }` without a comma.
struct Match {
  Fragment fragment;
  explicit Match(Fragment f) : fragment(std::move(f)) {}
  void to_tokens(TokenSeq& out) const;
};

}  // namespace tarvo::fragment
