// The lexer: Rust 2021 source text to a TokenSeq.
#pragma once

#include <optional>
#include <string_view>

#include "syntax/error.h"
#include "syntax/token.h"

namespace tarvo {

struct LexOptions {
  // Every token takes this span instead of its text position (contents of
  // a string literal).
  std::optional<SourceSpan> fixed_span;
  // The handle given to spans located in the text.
  uint32_t handle = 1;
};

// Lexes a whole source text. Comments are skipped; doc comments become
// `#[doc = "..."]` / `#![doc = "..."]` attributes. A located span runs
// from a token's first character to just past its last (line and column
// from 1, columns counted in characters); a group's span covers both
// delimiters. The first malformed spot is the error.
Result<TokenSeq> lex(std::string_view source, const LexOptions& options = {});

}  // namespace tarvo
