#include "syntax/text.h"

#include <cstdio>

#include "syntax/stop.h"
#include "syntax/unicode.h"

namespace tarvo {
namespace {

// Decodes one UTF-8 character at `i` and advances past it. A malformed
// byte reads as U+FFFD, one byte at a time.
char32_t next_char(std::string_view s, size_t& i) {
  unsigned char c0 = static_cast<unsigned char>(s[i]);
  if (c0 < 0x80) {
    ++i;
    return c0;
  }
  // The lead byte gives the length; 0 marks a stray continuation byte or an invalid lead. The
  // caller must pass i below s.size().
  size_t len = (c0 & 0xE0) == 0xC0 ? 2 : (c0 & 0xF0) == 0xE0 ? 3 : (c0 & 0xF8) == 0xF0 ? 4 : 0;
  char32_t min = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07. For E2 82 AC, cp
  // goes 0x2, 0x82, 0x20AC.
  char32_t cp = c0 & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    unsigned char ck = static_cast<unsigned char>(s[i + k]);
    if ((ck & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (ck & 0x3F);
  }
  // Rejects overlong forms, values past the Unicode range and surrogates. C0 80 would decode to 0,
  // below the minimum 0x80, so both of its bytes read as U+FFFD.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return cp;
}

void append_hex_escape(std::string& out, char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
  out += buf;
}

// Writes the trees of `seq`. `glue` is set when the next token goes
// right after what is written (after joint punctuation, or at the start
// of a group); `last_punct` is the character just written when it was
// punctuation.
struct Printer {
  std::string out;
  bool glue = true;
  char last_punct = 0;

  void space_before(const TokenTree& tree) {
    bool needs = !glue;
    // `/` glued to `/` or `*` would open a comment when read back.
    if (last_punct == '/' && (tree.is_punct('/') || tree.is_punct('*'))) needs = true;
    if (needs) out += ' ';
    glue = false;
    last_punct = 0;
  }

  void print(const TokenSeq& seq) {
    for (const TokenTree& tree : seq) {
      // An undelimited group leaves no mark: its contents are printed inline and share the spacing
      // state of the surrounding tokens.
      if (const GroupToken* g = tree.group(); g && g->delimiter == GroupDelimiter::None) {
        print(g->stream);
        continue;
      }
      space_before(tree);
      if (const IdentToken* id = tree.ident()) {
        out += id->text;
      } else if (const LiteralToken* lit = tree.literal()) {
        out += lit->text;
      } else if (const PunctToken* p = tree.punct()) {
        out += p->ch;
        glue = p->spacing == PunctSpacing::Joint;
        last_punct = p->ch;
      } else if (const GroupToken* g = tree.group()) {
        // Braces hold blocks and fields: a space inside them reads better.
        bool braces = g->delimiter == GroupDelimiter::Brace && !g->stream.empty();
        out += open_delimiter_text(g->delimiter);
        glue = !braces;
        print(g->stream);
        if (braces) out += ' ';
        out += close_delimiter_text(g->delimiter);
        // Resets what the contents left behind, so a joint punct ending the group cannot glue the
        // next outer token to the closing delimiter.
        glue = false;
        last_punct = 0;
      }
    }
  }
};

}  // namespace

std::string debug_str(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  size_t i = 0;
  while (i < s.size()) {
    size_t start = i;
    char32_t c = next_char(s, i);
    switch (c) {
      case '\0': out += "\\0"; continue;
      case '\t': out += "\\t"; continue;
      case '\r': out += "\\r"; continue;
      case '\n': out += "\\n"; continue;
      case '\\': out += "\\\\"; continue;
      case '"': out += "\\\""; continue;
      default: break;
    }
    if (unicode::is_debug_escaped(c)) {
      append_hex_escape(out, c);
    } else if (c == 0xFFFD) {
      // The slice may be a malformed byte rather than a real U+FFFD, so the character's own
      // encoding is written instead of the input bytes.
      out += "\xEF\xBF\xBD";
    } else {
      out.append(s.substr(start, i - start));
    }
  }
  out += '"';
  return out;
}

std::string format_text(std::string_view fmt, std::initializer_list<std::string_view> args) {
  std::string out;
  auto next = args.begin();
  const auto take = [&]() -> std::string_view {
    if (next == args.end()) {
      std::string detail = "format_text: too few arguments for ";
      detail += fmt;
      unreachable(detail);
    }
    return *next++;
  };
  for (size_t i = 0; i < fmt.size(); ++i) {
    char c = fmt[i];
    // Doubled braces are tested first, so `{{}}` yields `{}` and takes no argument. Arguments left
    // over at the end are ignored.
    if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') {
      out += '{';
      ++i;
    } else if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
      out += '}';
      ++i;
    } else if (fmt.compare(i, 2, "{}") == 0) {
      out += take();
      ++i;
    } else if (fmt.compare(i, 4, "{:?}") == 0) {
      out += debug_str(take());
      i += 3;
    } else {
      out += c;
    }
  }
  return out;
}

std::string print_tokens(const TokenSeq& seq) {
  Printer printer;
  printer.print(seq);
  return std::move(printer.out);
}

LiteralToken make_str_literal(std::string_view text, SourceSpan span) {
  std::string lit;
  lit.reserve(text.size() + 2);
  lit += '"';
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': lit += "\\\""; break;
      case '\\': lit += "\\\\"; break;
      case '\n': lit += "\\n"; break;
      case '\r': lit += "\\r"; break;
      case '\t': lit += "\\t"; break;
      case '\0': lit += "\\0"; break;
      default:
        // The remaining control bytes, such as 0x1B, become `\x1b`; none exceeds 0x7F, the highest
        // value `\x` can hold in a string literal.
        if (u < 0x20 || u == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", u);
          lit += buf;
        } else {
          lit += c;
        }
    }
  }
  lit += '"';
  return LiteralToken(std::move(lit), span);
}

}  // namespace tarvo
