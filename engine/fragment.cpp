/*
 * Writes a fragment's tokens into the output, adding whatever punctuation the chosen emitter needs
 * for an expression or a block.
 */
#include "fragment.h"

#include "syntax/quote.h"

namespace tarvo::fragment {

namespace {

void emit_braced(TokenSeq& out, const TokenSeq& stmts) {
  static const quote::Template braced(R"({ #b })");
  braced.expand(out, {{"b", stmts}});
}

}  // namespace

void Expr::to_tokens(TokenSeq& out) const {
  if (fragment.is_expr()) {
    out.append(fragment.tokens());
  } else {
    emit_braced(out, fragment.tokens());
  }
}

void Stmts::to_tokens(TokenSeq& out) const { out.append(fragment.tokens()); }

void Match::to_tokens(TokenSeq& out) const {
  if (fragment.is_expr()) {
    // Rust needs a comma after an expression arm unless it is the last; a braced body needs none.
    static const quote::Template arm(R"(#e ,)");
    arm.expand(out, {{"e", fragment.tokens()}});
  } else {
    emit_braced(out, fragment.tokens());
  }
}

}  // namespace tarvo::fragment
