// Tokens and spans: the value types every phase reads and writes.
//
// A TokenSeq is an ordered list of token trees; a GroupToken owns the
// TokenSeq between its delimiters. Everything here is a plain value: copy it
// when you need a second one, move it when you are done with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvo {

// Where a token came from. Small; pass by value.
//
// `handle` is opaque to the engine: 0 is the call site of the derive; the
// compiler bridge numbers every input token's span from 1 and maps the
// number back on the way out. Tokens lexed from text carry a 1-based
// line/column range (columns counted in characters); 0 means unknown.
struct SourceSpan {
  uint32_t handle = 0;
  uint32_t line = 0;
  uint32_t column = 0;
  uint32_t end_line = 0;
  uint32_t end_column = 0;

  static SourceSpan call_site() { return SourceSpan{}; }
  bool is_call_site() const { return handle == 0 && line == 0; }
  bool has_location() const { return line != 0; }
  friend bool operator==(const SourceSpan&, const SourceSpan&) = default;
};

// The span covering `first` through `last` where the two can be joined
// (both located in text, in order), else `first`.
SourceSpan join_spans(SourceSpan first, SourceSpan last);

// Identifier or keyword; `text` is exactly as written, `r#` prefix included.
struct IdentToken {
  std::string text;
  SourceSpan span;

  IdentToken() = default;
  IdentToken(std::string t, SourceSpan s) : text(std::move(t)), span(s) {}
  bool is_raw() const { return text.size() > 2 && text[0] == 'r' && text[1] == '#'; }
  // The text without a leading `r#`.
  std::string_view unraw_text() const {
    return is_raw() ? std::string_view(text).substr(2) : std::string_view(text);
  }
  bool operator==(std::string_view s) const { return text == s; }
  friend bool operator==(const IdentToken& a, const IdentToken& b) { return a.text == b.text; }
};

// Joint: the next token is punctuation that follows with no space between,
// so the two form one operator (`::`, `->`, `'a`). Alone otherwise.
enum class PunctSpacing : uint8_t { Alone, Joint };

// One punctuation character.
struct PunctToken {
  char ch = 0;
  PunctSpacing spacing = PunctSpacing::Alone;
  SourceSpan span;

  PunctToken() = default;
  PunctToken(char c, PunctSpacing sp, SourceSpan s) : ch(c), spacing(sp), span(s) {}
  bool is(char c) const { return ch == c; }
};

enum class LiteralKind : uint8_t {
  Str, RawStr, ByteStr, RawByteStr, CStr, RawCStr, Char, Byte, Integer, Float
};

// A literal with its exact source text, prefix and suffix included
// (`"a\n"`, `r#"x"#`, `b'a'`, `1u8`, `2.5e3f32`).
struct LiteralToken {
  std::string text;
  SourceSpan span;

  LiteralToken() = default;
  LiteralToken(std::string t, SourceSpan s) : text(std::move(t)), span(s) {}
  LiteralKind kind() const;
  // The suffix after the literal proper (`u8` in `1u8`, `x` in `"a"x`); empty if none.
  std::string_view suffix() const;
};

enum class GroupDelimiter : uint8_t { Parenthesis, Brace, Bracket, None };

// The delimiters of a group as written: "(" and ")", "{" and "}", "[" and
// "]"; empty for an invisible group.
std::string_view open_delimiter_text(GroupDelimiter d);
std::string_view close_delimiter_text(GroupDelimiter d);

struct TokenTree;

// An ordered sequence of token trees.
class TokenSeq {
 public:
  TokenSeq() = default;
  std::vector<TokenTree>& trees() { return trees_; }
  const std::vector<TokenTree>& trees() const { return trees_; }
  // Defined below, where TokenTree is complete.
  bool empty() const;
  size_t size() const;
  const TokenTree& operator[](size_t i) const;
  TokenTree& operator[](size_t i);
  std::vector<TokenTree>::const_iterator begin() const;
  std::vector<TokenTree>::const_iterator end() const;

  void push(TokenTree t);
  void append(const TokenSeq& other);
  void append(TokenSeq&& other);
  void reserve(size_t n);

  // Convenience builders for the few places a template cannot serve.
  void push_ident(std::string text, SourceSpan span);
  void push_punct(char ch, PunctSpacing spacing, SourceSpan span);
  // A multi-character operator: every character joint but the last.
  void push_op(std::string_view op, SourceSpan span);
  void push_literal(std::string text, SourceSpan span);
  void push_group(GroupDelimiter d, TokenSeq stream, SourceSpan span);

 private:
  std::vector<TokenTree> trees_;
};

// A delimited group. `span` covers the whole group: line/column of the open
// delimiter through end_line/end_column of the close delimiter.
struct GroupToken {
  GroupDelimiter delimiter = GroupDelimiter::Parenthesis;
  TokenSeq stream;
  SourceSpan span;
};

// One token tree: an identifier, a punctuation character, a literal or a
// whole group. `TokenItem` is the same thing under the name attribute
// readers use.
struct TokenTree {
  std::variant<IdentToken, PunctToken, LiteralToken, GroupToken> v;

  TokenTree(IdentToken t) : v(std::move(t)) {}
  TokenTree(PunctToken t) : v(std::move(t)) {}
  TokenTree(LiteralToken t) : v(std::move(t)) {}
  TokenTree(GroupToken t) : v(std::move(t)) {}

  const IdentToken* ident() const { return std::get_if<IdentToken>(&v); }
  const PunctToken* punct() const { return std::get_if<PunctToken>(&v); }
  const LiteralToken* literal() const { return std::get_if<LiteralToken>(&v); }
  const GroupToken* group() const { return std::get_if<GroupToken>(&v); }
  IdentToken* ident() { return std::get_if<IdentToken>(&v); }
  PunctToken* punct() { return std::get_if<PunctToken>(&v); }
  LiteralToken* literal() { return std::get_if<LiteralToken>(&v); }
  GroupToken* group() { return std::get_if<GroupToken>(&v); }

  bool is_ident(std::string_view text) const { auto* i = ident(); return i && i->text == text; }
  bool is_punct(char c) const { auto* p = punct(); return p && p->ch == c; }

  SourceSpan span() const;
  void set_span(SourceSpan s);
};
using TokenItem = TokenTree;

inline bool TokenSeq::empty() const { return trees_.empty(); }
inline size_t TokenSeq::size() const { return trees_.size(); }
inline const TokenTree& TokenSeq::operator[](size_t i) const { return trees_[i]; }
inline TokenTree& TokenSeq::operator[](size_t i) { return trees_[i]; }
inline std::vector<TokenTree>::const_iterator TokenSeq::begin() const { return trees_.begin(); }
inline std::vector<TokenTree>::const_iterator TokenSeq::end() const { return trees_.end(); }
inline void TokenSeq::reserve(size_t n) { trees_.reserve(n); }

// The capability of appending one's tokens to a TokenSeq: any type with a
// member `void to_tokens(TokenSeq&) const`.
template <class T>
concept EmitTokens = requires(const T& t, TokenSeq& out) { t.to_tokens(out); };

inline void emit(TokenSeq& out, const IdentToken& t) { out.push(t); }
inline void emit(TokenSeq& out, const PunctToken& t) { out.push(t); }
inline void emit(TokenSeq& out, const LiteralToken& t) { out.push(t); }
inline void emit(TokenSeq& out, const GroupToken& t) { out.push(t); }
inline void emit(TokenSeq& out, const TokenTree& t) { out.push(t); }
inline void emit(TokenSeq& out, const TokenSeq& t) { out.append(t); }
template <EmitTokens T>
void emit(TokenSeq& out, const T& t) { t.to_tokens(out); }

// A fresh TokenSeq holding what a value emits.
template <class T>
TokenSeq to_token_seq(const T& node) {
  TokenSeq out;
  emit(out, node);
  return out;
}

// Span of the first and of the last token of a sequence, descending into
// groups only as far as the group itself (a group's span is its own).
// Call site for an empty sequence.
SourceSpan first_span(const TokenSeq& seq);
SourceSpan last_span(const TokenSeq& seq);

// The span covering a node: the join of its first and last token spans
// where they can be joined, else the first token's span; the call site for
// a node without tokens.
template <class T>
SourceSpan span_of(const T& node) {
  TokenSeq seq = to_token_seq(node);
  return join_spans(first_span(seq), last_span(seq));
}

}  // namespace tarvo
