// Builds the model of one item from source text the way a generator does
// (lex, parse, rewrite `Self`, `ast::Container::from_ast`, check) and keeps
// the messages as "line:column: text", each at the start of its range.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "internals/ast.h"
#include "internals/ctxt.h"
#include "internals/receiver.h"
#include "private.h"
#include "syntax/lexer.h"
#include "syntax/parser.h"

namespace tarvo::testing {

inline std::string position(SourceSpan s) { return std::to_string(s.line) + ":" + std::to_string(s.column); }

// "line:column" of the `nth` (from 1) occurrence of `needle` in `source`,
// so that expectations name the token they point at.
inline std::string pos_of(std::string_view source, std::string_view needle, int nth = 1) {
  size_t at = std::string_view::npos;
  for (size_t from = 0; nth > 0; --nth, from = at + 1) {
    at = source.find(needle, from);
    if (at == std::string_view::npos) {
      ADD_FAILURE() << "no occurrence of " << needle;
      return "?";
    }
  }
  size_t line = 1, column = 1;
  for (size_t i = 0; i < at; ++i) {
    if (source[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

// One expected message: where it starts and its text.
inline std::string msg(std::string_view source, std::string_view needle, std::string_view text, int nth = 1) {
  return pos_of(source, needle, nth) + ": " + std::string(text);
}

// Every token apart, whatever its spacing: an inserted `>` stands alone
// where the source had `>>`, which is the same token sequence.
inline void spaced(const TokenSeq& seq, std::string& out) {
  static constexpr const char* kOpen[] = {"(", "{", "[", ""};
  static constexpr const char* kClose[] = {")", "}", "]", ""};
  for (const TokenTree& t : seq) {
    if (!out.empty()) out += ' ';
    if (const GroupToken* g = t.group()) {
      out += kOpen[static_cast<int>(g->delimiter)];
      spaced(g->stream, out);
      out += kClose[static_cast<int>(g->delimiter)];
    } else if (const IdentToken* i = t.ident()) {
      out += i->text;
    } else if (const PunctToken* p = t.punct()) {
      out += p->ch;
    } else {
      out += t.literal()->text;
    }
  }
}
template <class T>
std::string printed(const T& node) {
  std::string out;
  spaced(to_token_seq(node), out);
  return out;
}
inline std::string normal(std::string_view src) {
  std::string out;
  Result<TokenSeq> tokens = lex(src);
  EXPECT_TRUE(tokens.ok()) << src;
  if (tokens.ok()) spaced(*tokens, out);
  return out;
}

// Not copyable: the model points into the item, which stays where it is.
class ModelFixture {
 public:
  explicit ModelFixture(std::string_view source, Derive derive = Derive::Serialize)
      : item_(std::make_unique<InputItem>()) {
    Result<TokenSeq> tokens = lex(source);
    if (!tokens.ok()) {
      ADD_FAILURE() << "lex failed: " << tokens.error().first_text() << "\n" << source;
      return;
    }
    Result<InputItem> item = parse_input_item(*tokens);
    if (!item.ok()) {
      ADD_FAILURE() << "parse failed: " << item.error().first_text() << "\n" << source;
      return;
    }
    *item_ = std::move(*item);
    receiver::replace_receiver(*item_);
    ctxt::Ctxt cx;
    model_ = ast::Container::from_ast(cx, *item_, derive, private_::ident());
    Result<std::monostate> checked = cx.check();
    if (!checked.ok()) {
      for (const ErrorMessage& m : checked.error().messages()) {
        messages_.push_back(position(m.start) + ": " + m.text);
        ranges_.push_back(position(m.start) + "-" + std::to_string(m.end.end_line) + ":" +
                          std::to_string(m.end.end_column));
      }
    }
  }
  ModelFixture(const ModelFixture&) = delete;
  ModelFixture& operator=(const ModelFixture&) = delete;

  bool has_model() const { return model_.has_value(); }
  ast::Container& model() { return *model_; }
  const InputItem& item() const { return *item_; }
  // "line:column: text" per message, in recording order.
  const std::vector<std::string>& messages() const { return messages_; }
  // "line:column-line:column" per message: where its first token starts and
  // where its last token ends.
  const std::vector<std::string>& ranges() const { return ranges_; }

 private:
  std::unique_ptr<InputItem> item_;
  std::optional<ast::Container> model_;
  std::vector<std::string> messages_;
  std::vector<std::string> ranges_;
};

}  // namespace tarvo::testing
