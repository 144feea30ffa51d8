/*
 * Copies tokens while replacing their spans; the two functions call each other once per group
 * level, so recursion goes as deep as the nesting.
 */
#include "internals/respan.h"

namespace tarvo::respan {

TokenSeq respan(const TokenSeq& tokens, SourceSpan span) {
  TokenSeq out;
  out.reserve(tokens.size());
  for (const TokenTree& t : tokens) out.push(respan_token(t, span));
  return out;
}

TokenTree respan_token(const TokenTree& token, SourceSpan span) {
  if (const GroupToken* g = token.group()) {
    GroupToken rebuilt;
    rebuilt.delimiter = g->delimiter;
    rebuilt.stream = respan(g->stream, span);
    rebuilt.span = span;
    return TokenTree(std::move(rebuilt));
  }
  // Working on a copy leaves the caller's token unchanged.
  TokenTree copy = token;
  copy.set_span(span);
  return copy;
}

}  // namespace tarvo::respan
