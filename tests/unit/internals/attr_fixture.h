// Parses one item from source text and reads its helper attributes the way
// model construction does (container first, then each variant followed by
// its fields), without renaming and without the validation checks, so that
// a test sees exactly what the attribute parsers record. Messages are kept
// as "line:column: text", each at the start of its range.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "internals/attr.h"
#include "internals/ctxt.h"
#include "model_fixture.h"
#include "private.h"
#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/text.h"

namespace tarvo::testing {

inline TokenSeq lex_or_fail(std::string_view source) {
  Result<TokenSeq> tokens = lex(source);
  if (!tokens.ok()) {
    ADD_FAILURE() << "lex failed: " << tokens.error().first_text() << "\n" << source;
    return TokenSeq();
  }
  return std::move(*tokens);
}

// `tokens` wrapped in one invisible group, as a macro expansion hands them on.
inline TokenSeq invisible(TokenSeq tokens) {
  TokenSeq out;
  out.push_group(GroupDelimiter::None, std::move(tokens), SourceSpan::call_site());
  return out;
}

// Replaces every identifier `placeholder` (searching groups too) by `with`.
inline TokenSeq substitute(const TokenSeq& seq, std::string_view placeholder, const TokenSeq& with) {
  TokenSeq out;
  for (const TokenTree& t : seq) {
    if (t.is_ident(placeholder)) {
      out.append(with);
    } else if (const GroupToken* g = t.group()) {
      GroupToken copy = *g;
      copy.stream = substitute(g->stream, placeholder, with);
      out.push(std::move(copy));
    } else {
      out.push(t);
    }
  }
  return out;
}

// Not copyable: the attribute sets refer to nothing in the item, but the
// item stays put so that tests can compare against its nodes.
class AttrFixture {
 public:
  explicit AttrFixture(std::string_view source) : AttrFixture(lex_or_fail(source)) {}
  explicit AttrFixture(const TokenSeq& tokens) : item_(std::make_unique<InputItem>()) {
    Result<InputItem> item = parse_input_item(tokens);
    if (!item.ok()) {
      ADD_FAILURE() << "parse failed: " << item.error().first_text() << "\n" << print_tokens(tokens);
      return;
    }
    *item_ = std::move(*item);
    ctxt::Ctxt cx;
    container_ = attr::Container::from_ast(cx, *item_);
    const attr::Default& container_default = container_->default_value();
    if (item_->body.kind == ItemBody::Kind::Enum) {
      for (const VariantDecl& v : item_->body.variants.items) {
        variants_.push_back(attr::Variant::from_ast(cx, v));
        variant_fields_.emplace_back();
        for (size_t i = 0; i < v.fields.fields.items.size(); ++i) {
          variant_fields_.back().push_back(attr::Field::from_ast(cx, static_cast<uint32_t>(i),
                                                                 v.fields.fields.items[i], &variants_.back(),
                                                                 container_default, private_::ident()));
        }
      }
    } else if (item_->body.kind == ItemBody::Kind::Struct) {
      const auto& fields = item_->body.fields.fields.items;
      for (size_t i = 0; i < fields.size(); ++i) {
        fields_.push_back(attr::Field::from_ast(cx, static_cast<uint32_t>(i), fields[i], nullptr,
                                                container_default, private_::ident()));
      }
    }
    Result<std::monostate> checked = cx.check();
    if (!checked.ok()) {
      for (const ErrorMessage& m : checked.error().messages()) {
        messages_.push_back(position(m.start) + ": " + m.text);
        ranges_.push_back(position(m.start) + "-" + position(m.end));
      }
    }
  }
  AttrFixture(const AttrFixture&) = delete;
  AttrFixture& operator=(const AttrFixture&) = delete;

  const InputItem& item() const { return *item_; }
  const attr::Container& container() const { return *container_; }
  const attr::Variant& variant(size_t i) const { return variants_.at(i); }
  const attr::Field& field(size_t i) const { return fields_.at(i); }
  const attr::Field& variant_field(size_t v, size_t i) const { return variant_fields_.at(v).at(i); }
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& ranges() const { return ranges_; }

 private:
  std::unique_ptr<InputItem> item_;
  std::optional<attr::Container> container_;
  std::vector<attr::Variant> variants_;
  std::vector<std::vector<attr::Field>> variant_fields_;
  std::vector<attr::Field> fields_;
  std::vector<std::string> messages_;
  std::vector<std::string> ranges_;
};

// A table row: a source item and the messages its attributes record, each
// given as (needle, occurrence, text) and turned into "line:column: text".
struct Expect {
  std::string_view needle;
  int nth;
  std::string_view text;
};

struct Case {
  std::string_view source;
  std::vector<Expect> expected;
};

inline std::vector<std::string> expected_messages(const Case& c) {
  std::vector<std::string> out;
  for (const Expect& e : c.expected) {
    out.push_back(e.needle.empty() ? "0:0: " + std::string(e.text) : msg(c.source, e.needle, e.text, e.nth));
  }
  return out;
}

// Runs every row and compares the recorded messages whole.
inline void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    AttrFixture f(c.source);
    EXPECT_EQ(f.messages(), expected_messages(c)) << c.source;
  }
}

// Text of tokens without spaces, for comparing paths and types.
inline std::string compact(const TokenSeq& seq) {
  std::string text = tokens_to_text(seq);
  std::string out;
  for (char ch : text)
    if (ch != ' ') out.push_back(ch);
  return out;
}
template <class T>
std::string compact_of(const T& node) {
  return compact(to_token_seq(node));
}

}  // namespace tarvo::testing
