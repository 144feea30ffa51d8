/*
 * Turns source text into a tree of tokens in one forward pass. CRLF is folded to LF, the text is
 * decoded into code points with their byte offsets, and a loop then picks a reader from the
 * character at hand and the few after it. The readers share one cursor and a stack of open groups:
 * a token goes to the innermost group, and a closed group becomes one token of its parent.
 * Literals are checked but kept as written. The first fault throws, which drops the partial tree
 * and reaches the caller as an error value.
 */
#include "syntax/lexer.h"

#include <string>
#include <vector>

#include "syntax/text.h"
#include "syntax/unicode.h"

namespace tarvo {
namespace {

// Deeper nesting than this is never written by hand; refusing it keeps
// every later recursive walk over the tree within a sane stack depth.
constexpr size_t kMaxNesting = 256;
constexpr size_t kMaxRawHashes = 255;

// Unicode's Pattern_White_Space set. A no-break space (U+00A0) is not in it and is reported as an
// unknown start of token.
bool is_whitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0x200E || c == 0x200F ||
         c == 0x2028 || c == 0x2029;
}

// The underscore is added by hand because it has the XID_Continue property but not XID_Start.
bool is_id_start(char32_t c) { return c == '_' || unicode::is_xid_start(c); }
bool is_id_continue(char32_t c) { return unicode::is_xid_continue(c); }
bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_hex(char32_t c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The single quote is left out, as quote() reads it; so in `&'a` the `&` is spaced as alone.
bool is_op_char(char32_t c) {
  switch (c) {
    case '~': case '!': case '@': case '#': case '$': case '%': case '^': case '&': case '*':
    case '-': case '=': case '+': case '|': case ';': case ':': case ',': case '.': case '<':
    case '>': case '/': case '?':
      return true;
    default:
      return false;
  }
}

std::string char_text(char32_t c) {
  std::string out;
  unicode::append_utf8(out, c);
  return out;
}

// A character as an error message shows it: printable ones as they are,
// others as their debug escape.
std::string shown_char(char32_t c) {
  // debug_str puts quotes around its result; the first and last characters are cut off, so a tab
  // shows as \t.
  std::string s = debug_str(char_text(c));
  return s.substr(1, s.size() - 2);
}

// An opener and its closer give the same value, which lets close_group compare them directly.
// Callers pass bracket characters only, so the default means a brace.
GroupDelimiter delimiter_of(char32_t c) {
  switch (c) {
    case '(': case ')': return GroupDelimiter::Parenthesis;
    case '[': case ']': return GroupDelimiter::Bracket;
    default: return GroupDelimiter::Brace;
  }
}

// A position in the source: index of a code point, with its line and
// column (both from 1, the column counted in characters).
struct Pos {
  size_t i = 0;
  uint32_t line = 1;
  uint32_t col = 1;
};

// The kinds of quoted literal, for what their contents may hold.
enum class Quoted { Str, ByteStr, CStr, Char, Byte };

// Thrown inside the lexer only, to unwind to `lex()` with the first error.
struct LexFailure {
  SyntaxError error;
};

// Good for one run over one source. The source and the options are borrowed and must outlive the
// object, and decode() must come before any reading, since the cursor indexes the arrays it fills.
class Lexer {
 public:
  Lexer(std::string_view source, const LexOptions& options) : src_(source), opts_(options) {}

  TokenSeq run() {
    decode();
    // The bottom frame stands for the file itself. close_group never pops it, so there is always a
    // sequence to write to.
    frames_.push_back(Frame{GroupDelimiter::None, Pos{}, TokenSeq{}});
    while (pos_.i < n()) step();
    // Names the innermost open group: for `( [` the error points at the bracket.
    if (frames_.size() > 1) fail_at(frames_.back().open, "this file contains an unclosed delimiter");
    return std::move(frames_.back().seq);
  }

 private:
  // A group still being read; `open` is kept for the span of the finished group and for the error
  // when it is never closed.
  struct Frame {
    GroupDelimiter delimiter;
    Pos open;
    TokenSeq seq;
  };

  size_t n() const { return cps_.size(); }
  // Gives 0 past the end, so lookahead needs no bounds test. A NUL in the source also reads as 0,
  // so only a comparison of the index with n() proves the end.
  char32_t at(size_t k) const { return k < cps_.size() ? cps_[k] : 0; }
  char32_t cur() const { return at(pos_.i); }
  char32_t peek(size_t ahead) const { return at(pos_.i + ahead); }

  // Reads the current character unchecked, so the cursor must not be at the end. This is the step
  // that keeps line and column in line with the index.
  void bump() {
    if (cps_[pos_.i] == '\n') {
      ++pos_.line;
      pos_.col = 1;
    } else {
      ++pos_.col;
    }
    ++pos_.i;
  }

  // Uses only the indexes, not line or column, so callers may shift `i` alone to trim a range.
  // `to` may be the very end, for which offs_ has an extra entry.
  std::string_view text(const Pos& from, const Pos& to) const {
    return src_.substr(offs_[from.i], offs_[to.i] - offs_[from.i]);
  }

  // The end column is one past the last character: `ab` at column 1 spans 1 to 3. A fixed span
  // replaces this for tokens and errors alike.
  SourceSpan span(const Pos& from, const Pos& to) const {
    if (opts_.fixed_span) return *opts_.fixed_span;
    return SourceSpan{opts_.handle, from.line, from.col, to.line, to.col};
  }

  SourceSpan span_at(const Pos& p) const {
    Pos end = p;
    ++end.col;
    return span(p, end);
  }

  [[noreturn]] void fail_at(const Pos& p, std::string message) const {
    throw LexFailure{SyntaxError::at(span_at(p), std::move(message))};
  }

  TokenSeq& out() { return frames_.back().seq; }

  // UTF-8 to code points, refusing malformed sequences.
  void decode() {
    // A code point takes at least one byte, so the byte count is an upper bound for both arrays.
    cps_.reserve(src_.size());
    offs_.reserve(src_.size() + 1);
    Pos p;
    size_t b = 0;
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(src_[k]); };
    while (b < src_.size()) {
      unsigned char c0 = byte(b);
      char32_t cp = 0;
      size_t len = 1;
      if (c0 < 0x80) {
        cp = c0;
      } else {
        // The smallest value that needs this length. Bytes C0 80 decode to 0, below 0x80, and are
        // refused as an overlong form.
        char32_t min = 0;
        if ((c0 & 0xE0) == 0xC0) {
          len = 2, cp = c0 & 0x1F, min = 0x80;
        } else if ((c0 & 0xF0) == 0xE0) {
          len = 3, cp = c0 & 0x0F, min = 0x800;
        } else if ((c0 & 0xF8) == 0xF0) {
          len = 4, cp = c0 & 0x07, min = 0x10000;
        } else {
          len = 0;
        }
        // Tested before the continuation bytes are read, so a sequence cut off by the end of the
        // source is not read past it.
        bool ok = len != 0 && b + len <= src_.size();
        for (size_t k = 1; ok && k < len; ++k) {
          unsigned char ck = byte(b + k);
          if ((ck & 0xC0) != 0x80) ok = false;
          // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and then
          // 0x20AC.
          cp = (cp << 6) | (ck & 0x3F);
        }
        // Also refuses surrogates and values above the Unicode range, so later code sees only
        // valid scalar values.
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
          throw LexFailure{SyntaxError::at(span_at(p), "stream did not contain valid UTF-8")};
        }
      }
      if (cp == '\n') {
        ++p.line;
        p.col = 1;
      } else {
        ++p.col;
      }
      cps_.push_back(cp);
      offs_.push_back(static_cast<uint32_t>(b));
      b += len;
    }
    // One offset more than there are code points, so a range that runs to the end has an end
    // offset.
    offs_.push_back(static_cast<uint32_t>(src_.size()));
    // A byte order mark opens some files; it is no token.
    if (!cps_.empty() && cps_[0] == 0xFEFF) {
      // Only the index moves. The column stays 1, so the mark does not shift the columns of the
      // first line.
      pos_.i = 1;
    }
  }

  // Each call consumes at least one character or throws, which is what makes the loop in run()
  // end.
  void step() {
    char32_t c = cur();
    if (is_whitespace(c)) {
      bump();
      return;
    }
    // Comments are tested before operators, because `/` is an operator character too.
    if (c == '/' && peek(1) == '/') return line_comment();
    if (c == '/' && peek(1) == '*') return block_comment();
    switch (c) {
      case '(': case '[': case '{': return open_group();
      case ')': case ']': case '}': return close_group();
      case '\'': return quote();
      case '"': return quoted_literal(pos_, Quoted::Str, 0);
      default: break;
    }
    if (is_digit(c)) return number();
    if (is_id_start(c)) return ident_or_prefixed();
    if (is_op_char(c)) return punct();
    fail_at(pos_, format_text("unknown start of token: {}", {shown_char(c)}));
  }

  // ---- comments ------------------------------------------------------------

  void line_comment() {
    Pos start = pos_;
    // Exactly three slashes make a doc comment; `////` is a plain one.
    bool outer = peek(2) == '/' && peek(3) != '/';
    bool inner = peek(2) == '!';
    while (pos_.i < n() && cur() != '\n') bump();
    if (!outer && !inner) return;
    Pos body = start;
    // Skips the three characters of the marker. Line and column are left stale, which text() does
    // not mind.
    body.i += 3;
    std::string content(text(body, pos_));
    doc_attribute(start, pos_, inner, std::move(content));
  }

  void block_comment() {
    Pos start = pos_;
    bool outer = peek(2) == '*' && peek(3) != '*' && peek(3) != '/';
    bool inner = peek(2) == '!';
    bump();
    bump();
    size_t depth = 1;
    while (depth > 0) {
      if (pos_.i >= n()) {
        fail_at(start, outer || inner ? "unterminated block doc-comment" : "unterminated block comment");
      }
      if (cur() == '/' && peek(1) == '*') {
        bump();
        bump();
        ++depth;
      } else if (cur() == '*' && peek(1) == '/') {
        bump();
        bump();
        --depth;
      } else {
        bump();
      }
    }
    if (!outer && !inner) return;
    Pos body = start;
    body.i += 3;
    Pos body_end = pos_;
    body_end.i -= 2;
    std::string content(text(body, body_end));
    doc_attribute(start, pos_, inner, std::move(content), true);
  }

  // A doc comment stands for `#[doc = "text"]` (`#![doc = "text"]` for an
  // inner one), every token at the comment's span. The text is escaped the
  // way the compiler hands doc comments to a macro: each character in its
  // debug form, a single quote included, so that the tokens are the same
  // whether they come from this lexer or from the compiler.
  static LiteralToken doc_literal(std::string_view content, SourceSpan s) {
    std::string debug = debug_str(content);
    std::string lit;
    lit.reserve(debug.size());
    for (char ch : debug) {
      if (ch == '\'') lit += '\\';
      lit += ch;
    }
    return LiteralToken(std::move(lit), s);
  }

  void doc_attribute(const Pos& start, const Pos& end, bool inner, std::string content, bool block = false) {
    // lex() has already folded CRLF pairs, so a CR found here stands alone. Plain comments return
    // before this and may hold one.
    if (content.find('\r') != std::string::npos) {
      fail_at(start, block ? "bare CR not allowed in block doc-comment" : "bare CR not allowed in doc-comment");
    }
    SourceSpan s = span(start, end);
    // The compiler hands both `#` and `!` over as alone.
    out().push_punct('#', PunctSpacing::Alone, s);
    if (inner) out().push_punct('!', PunctSpacing::Alone, s);
    TokenSeq body;
    body.push_ident("doc", s);
    body.push_punct('=', PunctSpacing::Alone, s);
    body.push(doc_literal(content, s));
    out().push_group(GroupDelimiter::Bracket, std::move(body), s);
  }

  // ---- groups and punctuation -------------------------------------------------

  void open_group() {
    // The file's own frame counts as well, so 256 groups may be open at once and the next opener
    // fails.
    if (frames_.size() > kMaxNesting) fail_at(pos_, "delimiters nested too deeply");
    frames_.push_back(Frame{delimiter_of(cur()), pos_, TokenSeq{}});
    bump();
  }

  void close_group() {
    char32_t c = cur();
    // Only the file's frame is left, so there is no group to close.
    if (frames_.size() == 1) fail_at(pos_, format_text("unexpected closing delimiter: `{}`", {char_text(c)}));
    if (frames_.back().delimiter != delimiter_of(c)) {
      fail_at(pos_, format_text("mismatched closing delimiter: `{}`", {char_text(c)}));
    }
    // Consumed before the span is taken, so that the span includes the closer.
    bump();
    // The frame is moved out and popped first; out() then means the parent, which receives the
    // group.
    Frame done = std::move(frames_.back());
    frames_.pop_back();
    out().push_group(done.delimiter, std::move(done.seq), span(done.open, pos_));
  }

  void punct() {
    Pos start = pos_;
    // The cast loses nothing, since is_op_char admits ASCII characters only.
    char ch = static_cast<char>(cur());
    bump();
    // A comment right after the character separates it from what follows.
    bool joint = is_op_char(cur()) && !(cur() == '/' && (peek(1) == '/' || peek(1) == '*'));
    // For `+= ` the plus is joint, as `=` follows directly, and the equals sign is alone.
    out().push_punct(ch, joint ? PunctSpacing::Joint : PunctSpacing::Alone, span(start, pos_));
  }

  // ---- identifiers and prefixed literals ----------------------------------------

  void eat_ident_continue() {
    while (pos_.i < n() && is_id_continue(cur())) bump();
  }

  void ident_or_prefixed() {
    Pos start = pos_;
    char32_t c = cur();
    // Must come before the raw string test, as both start with `r#`: `r#type` is an identifier,
    // `r#"a"#` a string.
    if (c == 'r' && peek(1) == '#' && is_id_start(peek(2))) return raw_ident();
    if (c == 'r' && (peek(1) == '"' || peek(1) == '#')) return raw_literal(start, Quoted::Str, 1);
    if (c == 'b' && peek(1) == '\'') return quoted_literal(start, Quoted::Byte, 1);
    if (c == 'b' && peek(1) == '"') return quoted_literal(start, Quoted::ByteStr, 1);
    if (c == 'b' && peek(1) == 'r' && (peek(2) == '"' || peek(2) == '#')) {
      return raw_literal(start, Quoted::ByteStr, 2);
    }
    if (c == 'c' && peek(1) == '"') return quoted_literal(start, Quoted::CStr, 1);
    if (c == 'c' && peek(1) == 'r' && (peek(2) == '"' || peek(2) == '#')) {
      return raw_literal(start, Quoted::CStr, 2);
    }
    bump();
    eat_ident_continue();
    char32_t next = cur();
    // A word directly followed by a quote or `#` is refused: `foo"x"` fails, while `foo "x"` is
    // two tokens.
    if (next == '#' || next == '"' || next == '\'') {
      fail_at(start, format_text("prefix `{}` is unknown", {text(start, pos_)}));
    }
    out().push_ident(std::string(text(start, pos_)), span(start, pos_));
  }

  void raw_ident() {
    Pos start = pos_;
    bump();
    bump();
    Pos name = pos_;
    bump();
    eat_ident_continue();
    std::string_view word = text(name, pos_);
    // These words have no raw form. The token that is pushed otherwise keeps its `r#`.
    if (word == "_" || word == "self" || word == "Self" || word == "super" || word == "crate") {
      fail_at(start, format_text("`{}` cannot be a raw identifier", {word}));
    }
    out().push_ident(std::string(text(start, pos_)), span(start, pos_));
  }

  // Takes a word directly after a literal, so `1u8` is a single token. It must run before
  // push_literal, which copies up to the cursor.
  void suffix() {
    if (pos_.i < n() && is_id_start(cur())) {
      Pos start = pos_;
      bump();
      eat_ident_continue();
      if (text(start, pos_) == "_") fail_at(start, "underscore literal suffix is not allowed");
    }
  }

  // Copies the source as written, prefix, quotes and suffix included; escapes have been checked
  // but are not resolved.
  void push_literal(const Pos& start) {
    out().push_literal(std::string(text(start, pos_)), span(start, pos_));
  }

  // ---- quoted literals ------------------------------------------------------------

  // `'` opens a lifetime, a label or a character literal.
  void quote() {
    Pos start = pos_;
    char32_t first = peek(1);
    // A closing quote two places on means a character: `'a'` is a literal, `'a` a lifetime. `'ab'`
    // also passes this test and is refused below.
    bool maybe_lifetime = peek(2) != '\'' && (is_id_start(first) || is_digit(first));
    if (!maybe_lifetime) return quoted_literal(start, Quoted::Char, 0);
    bump();
    Pos name = pos_;
    if (cur() == 'r' && peek(1) == '#' && is_id_start(peek(2))) {
      bump();
      bump();
    }
    bump();
    eat_ident_continue();
    if (cur() == '\'') {
      fail_at(start, "character literal may only contain one codepoint");
    }
    // Tested after the closing quote, so `'12'` is reported as a character literal that is too
    // long, not as a lifetime.
    if (is_digit(first)) fail_at(start, "lifetimes cannot start with a number");
    // A lifetime is two tokens, a joint quote and a name, whose spans meet without overlap.
    out().push_punct('\'', PunctSpacing::Joint, span(start, name));
    out().push_ident(std::string(text(name, pos_)), span(name, pos_));
  }

  static const char* unterminated(Quoted kind) {
    switch (kind) {
      case Quoted::Str: return "unterminated double quote string";
      case Quoted::ByteStr: return "unterminated double quote byte string";
      case Quoted::CStr: return "unterminated C string";
      case Quoted::Char: return "unterminated character literal";
      case Quoted::Byte: return "unterminated byte constant";
    }
    return "unterminated literal";
  }

  // One escape after a backslash (the backslash is current) in the
  // literal that opens at `start`.
  void escape(Quoted kind, const Pos& start) {
    // Faults in the escape itself are reported at its backslash, a missing end at the start of the
    // literal.
    Pos bs = pos_;
    bump();
    char32_t e = cur();
    bool bytes = kind == Quoted::Byte || kind == Quoted::ByteStr;
    switch (e) {
      case 'n': case 'r': case 't': case '\\': case '\'': case '"':
        bump();
        return;
      case '0':
        if (kind == Quoted::CStr) fail_at(bs, "null characters in C string literals are not supported");
        bump();
        return;
      case 'x': {
        bump();
        uint32_t v = 0;
        for (int k = 0; k < 2; ++k) {
          // Past the end cur() gives 0, which would otherwise be reported as an invalid digit.
          if (pos_.i >= n()) fail_at(start, unterminated(kind));
          if (cur() == '\'' || cur() == '"') fail_at(bs, "numeric character escape is too short");
          if (!is_hex(cur())) {
            fail_at(bs, format_text("invalid character in numeric character escape: `{}`", {shown_char(cur())}));
          }
          char32_t h = cur();
          // Setting bit 0x20 turns capitals into small letters, so one formula serves both: `\x4F`
          // gives 4 * 16 + 15 = 79.
          v = v * 16 + static_cast<uint32_t>(is_digit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
          bump();
        }
        // Text literals stop at 7F; byte literals and C strings may go up to FF.
        if (v > 0x7F && !bytes && kind != Quoted::CStr) fail_at(bs, "out of range hex escape");
        if (v == 0 && kind == Quoted::CStr) fail_at(bs, "null characters in C string literals are not supported");
        return;
      }
      case 'u': {
        if (bytes) fail_at(bs, "unicode escape in byte string");
        bump();
        if (cur() != '{') fail_at(bs, "incorrect unicode escape sequence");
        bump();
        uint32_t v = 0;
        int digits = 0;
        while (cur() != '}') {
          if (pos_.i >= n()) fail_at(start, unterminated(kind));
          char32_t h = cur();
          if (h == '_' && digits > 0) {
            bump();
            continue;
          }
          if (!is_hex(h)) fail_at(bs, format_text("invalid character in unicode escape: `{}`", {shown_char(h)}));
          // Six digits are at most 24 bits, so `v` cannot overflow before the range test after the
          // loop.
          if (++digits > 6) fail_at(bs, "overlong unicode escape");
          v = v * 16 + static_cast<uint32_t>(is_digit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
          bump();
        }
        if (digits == 0) fail_at(bs, "empty unicode escape");
        bump();
        if (v > 0x10FFFF) fail_at(bs, "invalid unicode character escape");
        if (v >= 0xD800 && v <= 0xDFFF) fail_at(bs, "invalid unicode character escape");
        if (v == 0 && kind == Quoted::CStr) fail_at(bs, "null characters in C string literals are not supported");
        return;
      }
      case '\n':
        // A character or byte literal cannot be continued on the next line, so this falls to the
        // unknown escape error.
        if (kind == Quoted::Char || kind == Quoted::Byte) break;
        // A line continuation: the newline and the indentation after it.
        while (pos_.i < n() && is_whitespace(cur())) bump();
        return;
      default:
        break;
    }
    // A backslash as the last character of the source leaves `e` at 0, which is a missing end and
    // not an unknown escape.
    if (pos_.i >= n()) fail_at(start, unterminated(kind));
    fail_at(bs, format_text("unknown character escape: `{}`", {shown_char(e)}));
  }

  // A character the literal holds as it is (current).
  void plain_char(Quoted kind, const Pos& start) {
    char32_t c = cur();
    bool bytes = kind == Quoted::Byte || kind == Quoted::ByteStr;
    if (c >= 0x80 && bytes) fail_at(pos_, "non-ASCII character in byte literal");
    // Line ends are LF by now: any CR left is a bare one.
    if (c == '\r') fail_at(pos_, "bare CR not allowed in string");
    // Callers must have ruled out the end of the source, where cur() is 0 as well.
    if (c == 0 && kind == Quoted::CStr) fail_at(pos_, "null characters in C string literals are not supported");
    (void)start;
    bump();
  }

  // A literal between quotes; the opening quote is `prefix` characters
  // after `start`.
  void quoted_literal(Pos start, Quoted kind, size_t prefix) {
    for (size_t k = 0; k < prefix; ++k) bump();
    bool single = kind == Quoted::Char || kind == Quoted::Byte;
    char32_t close = single ? '\'' : '"';
    bump();
    if (single) {
      // A newline ends the search at once, so a stray quote is reported on its own line.
      if (pos_.i >= n() || cur() == '\n') fail_at(start, unterminated(kind));
      if (cur() == '\'') fail_at(start, "empty character literal");
      if (cur() == '\\') {
        escape(kind, start);
      } else {
        if (cur() == '\t' || cur() == '\r') fail_at(pos_, format_text("character constant must be escaped: `{}`", {shown_char(cur())}));
        plain_char(kind, start);
      }
      // One character or escape has been read. Whatever else stands here, the end of the source
      // included, leaves the literal unclosed.
      if (cur() != '\'') fail_at(start, unterminated(kind));
      bump();
    } else {
      while (true) {
        if (pos_.i >= n()) {
          fail_at(start, unterminated(kind));
        }
        // escape() consumes the character after a backslash, so a quote met here is the closing
        // one.
        if (cur() == close) break;
        if (cur() == '\\') {
          escape(kind, start);
        } else {
          plain_char(kind, start);
        }
      }
      bump();
    }
    suffix();
    push_literal(start);
  }

  // `r#"..."#` and its byte and C forms; the `r` is `prefix - 1` characters
  // after `start`.
  void raw_literal(Pos start, Quoted kind, size_t prefix) {
    for (size_t k = 0; k < prefix; ++k) bump();
    size_t hashes = 0;
    while (cur() == '#') {
      ++hashes;
      bump();
    }
    if (hashes > kMaxRawHashes) {
      fail_at(start, "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols");
    }
    if (cur() != '"') {
      if (pos_.i >= n()) fail_at(start, "unterminated raw string");
      fail_at(pos_, format_text("found invalid character; only `#` is allowed in raw string delimitation: {}", {shown_char(cur())}));
    }
    bump();
    while (true) {
      if (pos_.i >= n()) fail_at(start, "unterminated raw string");
      if (cur() == '"') {
        // Counts no further than needed. In `r##"a"# b"##` the first inner quote has one `#` after
        // it, not two, and remains part of the text.
        size_t k = 0;
        while (k < hashes && peek(1 + k) == '#') ++k;
        if (k == hashes) {
          // Runs hashes + 1 times: the quote and then its hashes.
          for (size_t j = 0; j <= hashes; ++j) bump();
          break;
        }
      }
      // A quote that does not close the literal ends up here as an ordinary character.
      plain_char(kind, start);
    }
    suffix();
    push_literal(start);
  }

  // ---- numbers --------------------------------------------------------------------

  void eat_digits(bool hex) {
    while (pos_.i < n() && (cur() == '_' || (hex ? is_hex(cur()) : is_digit(cur())))) bump();
  }

  void number() {
    Pos start = pos_;
    if (cur() == '0' && (peek(1) == 'x' || peek(1) == 'o' || peek(1) == 'b')) {
      char32_t base = peek(1);
      bump();
      bump();
      Pos digits = pos_;
      // Octal and binary read all decimal digits on purpose: `0b12` is then refused below and not
      // split into `0b1` and `2`.
      eat_digits(base == 'x');
      std::string_view ds = text(digits, pos_);
      // Underscores alone are no digits, so `0x_` fails like `0x`.
      if (ds.find_first_not_of('_') == std::string_view::npos) fail_at(start, "no valid digits found for number");
      char limit = base == 'b' ? '1' : base == 'o' ? '7' : 'f';
      if (base != 'x') {
        for (char d : ds) {
          if (d != '_' && d > limit) {
            fail_at(start, format_text("invalid digit for a base {} literal", {base == 'b' ? "2" : "8"}));
          }
        }
      }
      suffix();
      return push_literal(start);
    }
    eat_digits(false);
    // The dot is left alone in `1..2`, a range, and in `1.max`, a member access; `1.` and `1.5`
    // take it.
    if (cur() == '.' && peek(1) != '.' && !is_id_start(peek(1))) {
      bump();
      if (is_digit(cur())) {
        eat_digits(false);
        exponent(start);
      }
    } else {
      exponent(start);
    }
    suffix();
    push_literal(start);
  }

  // An exponent where `e` or `E` follows the digits; the literal at
  // `start` is malformed when no digit follows it.
  void exponent(const Pos& start) {
    // An `e` after the digits commits to an exponent: `1em` is refused, not read as 1 with a
    // suffix.
    if (cur() != 'e' && cur() != 'E') return;
    bump();
    if (cur() == '+' || cur() == '-') bump();
    Pos digits = pos_;
    eat_digits(false);
    if (text(digits, pos_).find_first_not_of('_') == std::string_view::npos) {
      fail_at(start, "expected at least one digit in exponent");
    }
  }

  std::string_view src_;
  const LexOptions& opts_;
  std::vector<char32_t> cps_;
  // offs_[k] is the byte offset in src_ of cps_[k].
  std::vector<uint32_t> offs_;
  Pos pos_;
  // Open groups, innermost last, with the file's own frame at the bottom.
  std::vector<Frame> frames_;
};

}  // namespace

Result<TokenSeq> lex(std::string_view source, const LexOptions& options) {
  // The language reads CRLF line ends as LF, inside literals too.
  std::string normalized;
  if (source.find("\r\n") != std::string_view::npos) {
    normalized.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
      // Drops only a CR that has an LF right after it: CR CR LF becomes CR LF, and the CR left
      // over counts as a bare one.
      if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;
      normalized += source[i];
    }
    // From here `source` views `normalized`, which must therefore live until the run is over.
    source = normalized;
  }
  // Only the lexer's own failure becomes an error value; other exceptions, such as a failed
  // allocation, pass through.
  try {
    Lexer lexer(source, options);
    return lexer.run();
  } catch (LexFailure& failure) {
    return std::move(failure.error);
  }
}

}  // namespace tarvo
