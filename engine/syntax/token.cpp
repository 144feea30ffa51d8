/*
 * Implements the operations on tokens, token sequences and their spans. A literal's kind() and
 * suffix() are worked out from its text on each call and share one scanner for numbers; suffix()
 * also steps over quoted and raw bodies. TokenSeq's push functions add tokens at the end of
 * trees_, and its append functions add another sequence's trees there. The span functions read or
 * replace the span of a tree's outermost token.
 */
#include "syntax/token.h"

#include <utility>

namespace tarvo {

// Covers the range from the start of first to the end of last: 3:5-3:8 joined with 3:12-3:15 gives
// 3:5-3:15. Falls back to first alone when either has no location, the handles differ, or last
// starts before first.
SourceSpan join_spans(SourceSpan first, SourceSpan last) {
  if (!first.has_location() || !last.has_location() || first.handle != last.handle) return first;
  bool in_order = first.line < last.line || (first.line == last.line && first.column <= last.column);
  if (!in_order) return first;
  SourceSpan joined = first;
  joined.end_line = last.end_line;
  joined.end_column = last.end_column;
  return joined;
}

std::string_view open_delimiter_text(GroupDelimiter d) {
  switch (d) {
    case GroupDelimiter::Parenthesis: return "(";
    case GroupDelimiter::Brace: return "{";
    case GroupDelimiter::Bracket: return "[";
    case GroupDelimiter::None: return "";
  }
  return "";
}

std::string_view close_delimiter_text(GroupDelimiter d) {
  switch (d) {
    case GroupDelimiter::Parenthesis: return ")";
    case GroupDelimiter::Brace: return "}";
    case GroupDelimiter::Bracket: return "]";
    case GroupDelimiter::None: return "";
  }
  return "";
}

namespace {

bool is_ident_char(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '_';
}

bool is_dec_digit(char c) { return c >= '0' && c <= '9'; }

bool is_hex_digit(char c) {
  return is_dec_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Index just past the closing quote of a quoted literal whose opening quote
// is at `open` (escapes skipped), or the text's size when there is none.
size_t past_quoted(std::string_view t, size_t open, char quote) {
  size_t i = open + 1;
  while (i < t.size()) {
    if (t[i] == '\\') {
      // Steps over the escaped character too, so `\"` does not end the literal. A trailing
      // backslash can carry i past the end, where the loop stops and the size is returned.
      i += 2;
    } else if (t[i] == quote) {
      return i + 1;
    } else {
      ++i;
    }
  }
  return t.size();
}

// Index just past a raw literal's closing `"###` (the `r` is at `r_pos`).
size_t past_raw(std::string_view t, size_t r_pos) {
  size_t i = r_pos + 1;
  size_t hashes = 0;
  while (i < t.size() && t[i] == '#') {
    ++hashes;
    ++i;
  }
  // The closing mark is a quote followed by as many hashes as opened the literal. In `r#"a"b"#`
  // the search is for `"#`, so the inner quote at index 4 is passed over and the result is 8.
  std::string close(hashes + 1, '#');
  close[0] = '"';
  size_t end = t.find(close, i + 1);
  return end == std::string_view::npos ? t.size() : end + close.size();
}

// Index where a number's suffix starts.
size_t number_suffix_start(std::string_view t, size_t i) {
  // Radix prefixes are handled apart because hex digits include letters: in `0x1fu8` the scan
  // stops at `u`, index 4, while `0x1f32` is all digits and has no suffix.
  if (t.size() > i + 1 && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'o' || t[i + 1] == 'b')) {
    bool hex = t[i + 1] == 'x';
    i += 2;
    while (i < t.size() && (t[i] == '_' || (hex ? is_hex_digit(t[i]) : is_dec_digit(t[i])))) ++i;
    return i;
  }
  while (i < t.size() && (is_dec_digit(t[i]) || t[i] == '_')) ++i;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && (is_dec_digit(t[i]) || t[i] == '_')) ++i;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    while (j < t.size() && t[j] == '_') ++j;
    // An `e` belongs to the number only when a digit follows: `1e5f32` gives 3, but in `2em` the
    // suffix starts at the `e`, index 1.
    if (j < t.size() && is_dec_digit(t[j])) {
      while (j < t.size() && (is_dec_digit(t[j]) || t[j] == '_')) ++j;
      i = j;
    }
  }
  return i;
}

// Where the literal proper ends and its suffix begins.
size_t suffix_start(std::string_view t) {
  size_t i = 0;
  if (!t.empty() && t[0] == '-') i = 1;
  if (i >= t.size()) return t.size();
  char c = t[i];
  if (is_dec_digit(c)) return number_suffix_start(t, i);
  if (c == '"') return past_quoted(t, i, '"');
  if (c == '\'') return past_quoted(t, i, '\'');
  // Prefixed forms: b"..", b'..', c"..", r#".."#, br".., cr"..
  size_t p = i;
  if (t[p] == 'b' || t[p] == 'c') ++p;
  if (p < t.size() && t[p] == 'r') return past_raw(t, p);
  if (p < t.size() && (t[p] == '"' || t[p] == '\'')) return past_quoted(t, p, t[p]);
  return t.size();
}

}  // namespace

LiteralKind LiteralToken::kind() const {
  std::string_view t = text;
  if (!t.empty() && t[0] == '-') t.remove_prefix(1);
  if (t.empty()) return LiteralKind::Integer;
  switch (t[0]) {
    case '"': return LiteralKind::Str;
    case '\'': return LiteralKind::Char;
    case 'r': return LiteralKind::RawStr;
    case 'b':
      if (t.size() > 1 && t[1] == '\'') return LiteralKind::Byte;
      if (t.size() > 1 && t[1] == 'r') return LiteralKind::RawByteStr;
      return LiteralKind::ByteStr;
    case 'c':
      if (t.size() > 1 && t[1] == 'r') return LiteralKind::RawCStr;
      return LiteralKind::CStr;
    default: break;
  }
  // Must come before the scan for `e`, since the hex digits of `0x1e` would otherwise make it a
  // float.
  if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'o' || t[1] == 'b')) return LiteralKind::Integer;
  size_t end = number_suffix_start(t, 0);
  for (size_t i = 0; i < end; ++i) {
    if (t[i] == '.' || t[i] == 'e' || t[i] == 'E') return LiteralKind::Float;
  }
  return LiteralKind::Integer;
}

// The returned view points into this token's text, so it must not outlive the token.
std::string_view LiteralToken::suffix() const {
  std::string_view t = text;
  size_t start = suffix_start(t);
  if (start >= t.size() || !is_ident_char(t[start])) return {};
  return t.substr(start);
}

void TokenSeq::push(TokenTree t) { trees_.push_back(std::move(t)); }

void TokenSeq::append(const TokenSeq& other) {
  trees_.insert(trees_.end(), other.trees_.begin(), other.trees_.end());
}

// An empty target takes over the other's storage; otherwise the trees are moved one by one. Either
// way other ends up empty.
void TokenSeq::append(TokenSeq&& other) {
  if (trees_.empty()) {
    trees_ = std::move(other.trees_);
  } else {
    trees_.reserve(trees_.size() + other.trees_.size());
    for (TokenTree& t : other.trees_) trees_.push_back(std::move(t));
  }
  other.trees_.clear();
}

void TokenSeq::push_ident(std::string text, SourceSpan span) { trees_.emplace_back(IdentToken(std::move(text), span)); }

void TokenSeq::push_punct(char ch, PunctSpacing spacing, SourceSpan span) {
  trees_.emplace_back(PunctToken(ch, spacing, span));
}

// Splits an operator into single-character puncts, joint except for the last: `->` becomes a joint
// `-` and an alone `>`, which print back without a gap.
void TokenSeq::push_op(std::string_view op, SourceSpan span) {
  for (size_t i = 0; i < op.size(); ++i) {
    push_punct(op[i], i + 1 < op.size() ? PunctSpacing::Joint : PunctSpacing::Alone, span);
  }
}

void TokenSeq::push_literal(std::string text, SourceSpan span) {
  trees_.emplace_back(LiteralToken(std::move(text), span));
}

void TokenSeq::push_group(GroupDelimiter d, TokenSeq stream, SourceSpan span) {
  trees_.emplace_back(GroupToken{d, std::move(stream), span});
}

SourceSpan TokenTree::span() const {
  return std::visit([](const auto& t) { return t.span; }, v);
}

// Changes just the token itself; tokens inside a group keep their own spans.
void TokenTree::set_span(SourceSpan s) {
  std::visit([s](auto& t) { t.span = s; }, v);
}

// An empty sequence has no token to ask, so the call site stands in.
SourceSpan first_span(const TokenSeq& seq) {
  return seq.empty() ? SourceSpan::call_site() : seq.trees().front().span();
}

SourceSpan last_span(const TokenSeq& seq) {
  return seq.empty() ? SourceSpan::call_site() : seq.trees().back().span();
}

}  // namespace tarvo
