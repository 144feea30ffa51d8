// Fixtures shared by the generation-helper tests: source text to tokens,
// to a parsed item, to a checked model; tokens back to text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "internals/ast.h"
#include "internals/ctxt.h"
#include "private.h"
#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/text.h"

namespace tarvo::gen_test {

inline TokenSeq lex_source(std::string_view source) {
  Result<TokenSeq> tokens = lex(source);
  if (!tokens.ok()) {
    ADD_FAILURE() << "lexing failed: " << tokens.error().first_text() << "\n" << source;
    return {};
  }
  return std::move(*tokens);
}

inline InputItem parse_item(std::string_view source) {
  Result<InputItem> item = parse_input_item(lex_source(source));
  if (!item.ok()) {
    ADD_FAILURE() << "parsing failed: " << item.error().first_text() << "\n" << source;
    return {};
  }
  return std::move(*item);
}

// Whether joint punctuation `a` `b` forms one operator of the language.
// Other joint punctuation reads the same as alone (`>>` closing two generic
// lists is split by the compiler's parser), so comparisons ignore it.
inline bool forms_operator(char a, char b) {
  static constexpr const char* kPairs[] = {"::", "->", "=>", "==", "!=", "<=", ">=", "&&", "||", "..", ".=",
                                           "+=", "-=", "*=", "/=", "%=", "^=", "&=", "|="};
  for (const char* pair : kPairs) {
    if (pair[0] == a && pair[1] == b) return true;
  }
  return false;
}

inline void normalize_spacing(TokenSeq& seq) {
  for (size_t i = 0; i < seq.size(); ++i) {
    if (GroupToken* group = seq[i].group()) {
      normalize_spacing(group->stream);
      continue;
    }
    PunctToken* punct = seq[i].punct();
    if (punct == nullptr || punct->spacing != PunctSpacing::Joint || punct->ch == '\'') continue;
    const PunctToken* next = i + 1 < seq.size() ? seq[i + 1].punct() : nullptr;
    if (next == nullptr || !forms_operator(punct->ch, next->ch)) punct->spacing = PunctSpacing::Alone;
  }
}

// The printed tokens with insignificant jointness removed: the form every
// expected shape is compared in.
inline std::string shape(TokenSeq seq) {
  normalize_spacing(seq);
  return print_tokens(seq);
}

template <class T>
std::string printed(const T& value) {
  return shape(to_token_seq(value));
}

// One item and its checked model. The model borrows the item, so a Model
// is built in place and never moved.
class Model {
 public:
  explicit Model(std::string_view source, Derive derive = Derive::Serialize)
      : item_(std::make_unique<InputItem>(parse_item(source))) {
    ctxt::Ctxt cx;
    cont_ = ast::Container::from_ast(cx, *item_, derive, private_::ident());
    Result<std::monostate> checked = cx.check();
    if (!checked.ok()) ADD_FAILURE() << "model has errors: " << checked.error().first_text() << "\n" << source;
    if (!cont_) ADD_FAILURE() << "no model for\n" << source;
  }
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  const ast::Container& cont() const { return *cont_; }
  const InputItem& item() const { return *item_; }

 private:
  std::unique_ptr<InputItem> item_;
  std::optional<ast::Container> cont_;
};

}  // namespace tarvo::gen_test

namespace tarvo::gen_test {

// The printed form of Rust source text, so expectations can be written as
// the code they stand for and still be compared whole, token by token.
inline std::string printed_source(std::string_view source) { return shape(lex_source(source)); }

}  // namespace tarvo::gen_test
