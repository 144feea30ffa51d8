// Giving a token sequence one uniform span, so that generated tokens point
// diagnostics at the source they stand in for (a rewritten `Self`).
#pragma once

#include "syntax/token.h"

namespace tarvo::respan {

// A new sequence with the same tokens in the same order, every token (and
// both delimiters of every group, at any depth) at `span`.
TokenSeq respan(const TokenSeq& tokens, SourceSpan span);

// One token at `span`; a group is rebuilt around its respanned contents.
TokenTree respan_token(const TokenTree& token, SourceSpan span);

}  // namespace tarvo::respan
