// String literals: their values, and their values read as source text.
#include <string>

#include "syntax/lexer.h"
#include "syntax/parse_detail.h"
#include "syntax/parser.h"
#include "syntax/text.h"
#include "syntax/unicode.h"

namespace tarvo {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The body of a quoted (not raw) literal with its escapes resolved. The
// lexer has checked the escapes; anything it let through is kept as written.
std::string unescape(std::string_view body) {
  std::string out;
  out.reserve(body.size());
  for (size_t i = 0; i < body.size();) {
    char c = body[i];
    if (c != '\\' || i + 1 >= body.size()) {
      out += c;
      ++i;
      continue;
    }
    char e = body[i + 1];
    i += 2;
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '0': out += '\0'; break;
      case '\\': out += '\\'; break;
      case '\'': out += '\''; break;
      case '"': out += '"'; break;
      case 'x': {
        int hi = i < body.size() ? hex_digit(body[i]) : -1;
        int lo = i + 1 < body.size() ? hex_digit(body[i + 1]) : -1;
        if (hi < 0 || lo < 0) {
          out += "\\x";
          break;
        }
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      case 'u': {
        // `\u{1F600}`, underscores allowed between the digits.
        size_t j = i;
        uint32_t code = 0;
        bool ok = j < body.size() && body[j] == '{';
        if (ok) ++j;
        while (ok && j < body.size() && body[j] != '}') {
          if (body[j] != '_') {
            int d = hex_digit(body[j]);
            if (d < 0 || code > 0x10FFFF) {
              ok = false;
              break;
            }
            code = code * 16 + static_cast<uint32_t>(d);
          }
          ++j;
        }
        ok = ok && j < body.size();
        if (!ok) {
          out += "\\u";
          break;
        }
        unicode::append_utf8(out, code);
        i = j + 1;
        break;
      }
      case '\n':
      case '\r':
        // A line continuation: the line break and the whitespace that
        // starts the next line are not part of the value.
        while (i < body.size() &&
               (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' || body[i] == '\r')) {
          ++i;
        }
        break;
      default:
        out += '\\';
        out += e;
        break;
    }
  }
  return out;
}

}  // namespace

std::string str_lit_value(const StrLitNode& lit) {
  std::string_view text = lit.token.text;
  text.remove_suffix(lit.token.suffix().size());
  // Prefixes of other string-like literals are skipped the same way, so a
  // byte string given here still reads as its text.
  size_t i = 0;
  while (i < text.size() && (text[i] == 'b' || text[i] == 'c')) ++i;
  if (i < text.size() && text[i] == 'r') {
    ++i;
    size_t hashes = 0;
    while (i < text.size() && text[i] == '#') {
      ++hashes;
      ++i;
    }
    // r##"...."##: the body sits between the quote after the hashes and
    // the quote before the closing hashes.
    if (i >= text.size() || text.size() < i + 2 + hashes) return std::string();
    return std::string(text.substr(i + 1, text.size() - hashes - 1 - (i + 1)));
  }
  if (i >= text.size() || text.size() < i + 2) return std::string();
  return unescape(text.substr(i + 1, text.size() - 1 - (i + 1)));
}

StrLitNode StrLitNode::make(std::string_view text, SourceSpan span) { return StrLitNode{make_str_literal(text, span)}; }

std::string StrLitNode::value() const { return str_lit_value(*this); }

Result<TokenSeq> lex_str_lit(const StrLitNode& lit) {
  const LiteralKind kind = lit.token.kind();
  if (kind != LiteralKind::Str && kind != LiteralKind::RawStr) {
    return SyntaxError::at(lit.span(), "expected string literal");
  }
  if (!lit.suffix().empty()) {
    return SyntaxError::at(lit.span(), "unexpected suffix `" + std::string(lit.suffix()) + "` on string literal");
  }
  LexOptions options;
  options.fixed_span = lit.span();
  Result<TokenSeq> tokens = lex(str_lit_value(lit), options);
  if (!tokens.ok()) return SyntaxError::at(lit.span(), tokens.error().first_text());
  return tokens;
}

Result<TypeNode> parse_str_lit_as_type(const StrLitNode& lit) {
  return parse_str_lit_with<TypeNode>(lit, [](ParseStream& s) { return s.parse_type(); });
}

Result<PathNode> parse_str_lit_as_path(const StrLitNode& lit) {
  return parse_str_lit_with<PathNode>(lit, [](ParseStream& s) { return s.parse_path(); });
}

Result<PathExprNode> parse_str_lit_as_expr_path(const StrLitNode& lit) {
  return parse_str_lit_with<PathExprNode>(lit, [](ParseStream& s) { return s.parse_expr_path(); });
}

Result<std::vector<WherePredicateNode>> parse_str_lit_as_where_predicates(const StrLitNode& lit) {
  return parse_str_lit_with<std::vector<WherePredicateNode>>(lit, &parse_detail::parse_where_predicate_list);
}

}  // namespace tarvo
