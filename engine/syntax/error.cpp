/*
 * Builds, joins and renders error values. Rendering turns messages into tokens in their stored
 * order, so joining decides which one is reported first.
 */
#include "syntax/error.h"

#include "syntax/text.h"

namespace tarvo {

const std::string& SyntaxError::first_text() const {
  // A static string, so the returned reference stays valid even with no message to refer to.
  static const std::string kNone;
  return messages_.empty() ? kNone : messages_.front().text;
}

SyntaxError error_spanning(const TokenSeq& tokens, std::string text) {
  return SyntaxError(std::move(text), first_span(tokens), last_span(tokens));
}

// `b` is this call's own copy, so its texts can be moved out, even when a caller passes the same
// error twice.
void combine_errors(SyntaxError& a, SyntaxError b) {
  auto& into = a.messages();
  auto& from = b.messages();
  into.reserve(into.size() + from.size());
  for (ErrorMessage& m : from) into.push_back(std::move(m));
}

TokenSeq render_error_tokens(const SyntaxError& err) {
  TokenSeq out;
  out.reserve(err.messages().size() * 7);
  for (const ErrorMessage& m : err.messages()) {
    SourceSpan start = m.has_range ? m.start : SourceSpan::call_site();
    SourceSpan end = m.has_range ? m.end : SourceSpan::call_site();
    out.push_op("::", start);
    out.push_ident("core", start);
    out.push_op("::", start);
    out.push_ident("compile_error", start);
    out.push_punct('!', PunctSpacing::Alone, start);
    TokenSeq body;
    body.push(make_str_literal(m.text, end));
    out.push_group(GroupDelimiter::Brace, std::move(body), end);
  }
  return out;
}

}  // namespace tarvo
