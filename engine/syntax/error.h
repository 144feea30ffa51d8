// Spanned errors. Errors are data: nothing here prints on its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "syntax/token.h"

namespace tarvo {

// One message over a source range from `start` to `end`. A message whose
// range is unavailable has `has_range == false` and renders at the call site.
struct ErrorMessage {
  std::string text;
  SourceSpan start;
  SourceSpan end;
  bool has_range = true;
};

// One or more messages, in the order they were made.
class SyntaxError {
 public:
  SyntaxError() = default;
  SyntaxError(std::string text, SourceSpan start, SourceSpan end)
      : messages_{ErrorMessage{std::move(text), start, end, true}} {}
  // A message at one span.
  static SyntaxError at(SourceSpan span, std::string text) { return SyntaxError(std::move(text), span, span); }

  const std::vector<ErrorMessage>& messages() const { return messages_; }
  std::vector<ErrorMessage>& messages() { return messages_; }
  bool empty() const { return messages_.empty(); }
  // Text of the first message (empty when there is none).
  const std::string& first_text() const;

 private:
  std::vector<ErrorMessage> messages_;
};

// An error whose range runs from the first to the last token of `tokens`
// (the call site for an empty sequence).
SyntaxError error_spanning(const TokenSeq& tokens, std::string text);

template <class T>
SyntaxError error_spanning_node(const T& node, std::string text) {
  return error_spanning(to_token_seq(node), std::move(text));
}

// Appends every message of `b` to `a`, in order.
void combine_errors(SyntaxError& a, SyntaxError b);

// For every message, `::core::compile_error! { "message" }`: the tokens
// `::`, `core`, `::`, `compile_error` and `!` at the start of the message's
// range, the brace group and the string literal at its end.
TokenSeq render_error_tokens(const SyntaxError& err);

// Either a value or a SyntaxError.
template <class T>
class Result {
 public:
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Result(SyntaxError err) : v_(std::in_place_index<1>, std::move(err)) {}
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  SyntaxError& error() { return std::get<1>(v_); }
  const SyntaxError& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, SyntaxError> v_;
};

}  // namespace tarvo
