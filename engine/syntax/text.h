// Text helpers: formatting, the debug form of strings, printing tokens.
#pragma once

#include <string>
#include <string_view>

#include "syntax/token.h"

namespace tarvo {

// The debug form of a string as the served language writes it: quoted,
// with the language's escapes and `\u{..}` for characters that are not
// printable.
std::string debug_str(std::string_view s);

// `{}` takes the next argument as written; `{:?}` takes the next argument's
// debug form (debug_str); `{{` and `}}` are braces.
std::string format_text(std::string_view fmt, std::initializer_list<std::string_view> args);

// Source text of tokens, one space between tokens (as `tarvo-expand
// --derive` prints generated code).
std::string print_tokens(const TokenSeq& seq);

// A string literal token whose value is `text` (escapes `"`, `\`, and
// control characters so that it reads back as the same text).
LiteralToken make_str_literal(std::string_view text, SourceSpan span);

}  // namespace tarvo
