// The error collector of one derive call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "internals/case.h"
#include "syntax/error.h"
#include "syntax/token.h"

namespace tarvo::ctxt {

// The text of a recorded message: a borrowed or owned text, the text form
// of an unknown rename rule, or the first message of a SyntaxError. Built
// implicitly at the call; pass by value.
class Message {
 public:
  Message(const char* text) : text_(text) {}
  Message(std::string_view text) : text_(text) {}
  Message(std::string text) : text_(std::move(text)) {}
  Message(const case_::ParseError& err) : text_(err.text()) {}
  // Only the first message's text: the entry takes the range of the object
  // it is recorded at, not the error's own.
  Message(const SyntaxError& err) : text_(err.first_text()) {}

  std::string take() && { return std::move(text_); }

 private:
  std::string text_;
};

// Collects the problems found in one derive call so that all of them are
// reported at once.
//
// The generator owns the collector and lends it to every other part as a
// `const Ctxt&`; recording still works through that reference. The
// generator calls `check` exactly once before generating anything. A
// collector destroyed without `check` stops the expansion, so no recorded
// problem is lost silently. Neither copyable nor movable: one derive call,
// one collector, one thread.
class Ctxt {
 public:
  Ctxt() : errors_(std::in_place) {}
  Ctxt(const Ctxt&) = delete;
  Ctxt& operator=(const Ctxt&) = delete;
  // Stops the expansion with "forgot to check for errors" when `check` was
  // never called, unless a stop is already unwinding.
  ~Ctxt() noexcept(false);

  // Records `message` over the tokens of `object`: any token, node or
  // token sequence. An object without tokens gives the call-site span.
  template <class T>
  void error_spanned_by(const T& object, Message message) const {
    record(error_spanning(to_token_seq(object), std::move(message).take()));
  }
  void error_spanned_by(const TokenSeq& tokens, Message message) const {
    record(error_spanning(tokens, std::move(message).take()));
  }

  // Records a ready error unchanged: its own ranges and all its messages.
  void syntax_error(SyntaxError error) const { record(std::move(error)); }

  // Takes the recorded errors out: success when none was recorded,
  // otherwise one SyntaxError holding every message in recording order.
  // Ends the collector's life as a recorder: recording or checking again
  // afterwards is an engine fault and stops the expansion.
  Result<std::monostate> check();

 private:
  void record(SyntaxError error) const;

  // Present until `check`. Mutable: recorders hold a const reference.
  mutable std::optional<std::vector<SyntaxError>> errors_;
};

}  // namespace tarvo::ctxt
