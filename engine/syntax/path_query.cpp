/*
 * Compares a path with a single name and renders tokens as text, walking nested groups recursively
 * so that spacing depends only on the token sequence.
 */
#include "syntax/parser.h"

namespace tarvo {

bool path_is_ident(const PathNode& path, std::string_view text) {
  if (path.leading || path.segments.size() != 1) return false;
  const PathSegment& segment = path.segments.items[0];
  return segment.args.empty() && segment.ident.text == text;
}

namespace {

void append_text(const TokenSeq& seq, std::string& out) {
  for (const TokenTree& t : seq) {
    // Undelimited groups are spliced into the same output, so their tokens are spaced as if
    // written directly.
    if (const GroupToken* g = t.group(); g && g->delimiter == GroupDelimiter::None) {
      append_text(g->stream, out);
      continue;
    }
    if (!out.empty()) out += ' ';
    if (const IdentToken* id = t.ident()) {
      out += id->text;
    } else if (const PunctToken* p = t.punct()) {
      out += p->ch;
    } else if (const LiteralToken* lit = t.literal()) {
      out += lit->text;
    } else if (const GroupToken* g = t.group()) {
      out += open_delimiter_text(g->delimiter);
      // A fresh string suppresses the space after the opening delimiter: `f(a, b)` becomes `f (a ,
      // b)`.
      std::string inner;
      append_text(g->stream, inner);
      out += inner;
      out += close_delimiter_text(g->delimiter);
    }
  }
}

}  // namespace

std::string tokens_to_text(const TokenSeq& seq) {
  std::string out;
  append_text(seq, out);
  return out;
}

}  // namespace tarvo
