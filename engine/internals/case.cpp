#include "internals/case.h"

#include "internals/unicode_upper.h"
#include "syntax/text.h"

namespace tarvo::case_ {

namespace {

// Only A to Z and a to z change case; every other byte, the bytes of
// non-ASCII characters included, is copied unchanged.
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string uppercased(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ascii_upper(c);
  return out;
}

std::string lowercased(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

std::string underscores_to_hyphens(std::string s) {
  for (char& c : s)
    if (c == '_') c = '-';
  return s;
}

// Since ASCII case changes touch single bytes only, the first byte of a
// UTF-8 sequence stands for its whole character here.
std::string first_lowercased(std::string s) {
  if (!s.empty()) s[0] = ascii_lower(s[0]);
  return s;
}

std::string field_pascal_case(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  bool capitalize = true;
  for (char c : name) {
    if (c == '_') {
      capitalize = true;
    } else {
      // The continuation bytes of a non-ASCII character come after its
      // first byte has cleared the flag, so they are copied as they are.
      out.push_back(capitalize ? ascii_upper(c) : c);
      capitalize = false;
    }
  }
  return out;
}

// The length of the UTF-8 sequence starting at `s[i]` and its code point.
// A malformed sequence counts as one byte that is no letter.
size_t decode_utf8(std::string_view s, size_t i, char32_t& cp) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    cp = 0xFFFD;
    return 1;
  }
  cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      cp = 0xFFFD;
      return 1;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return len;
}

// Word breaks come from the full Unicode Uppercase property, while the
// lowering stays ASCII-only: a non-ASCII capital gets its underscore but
// keeps its case.
std::string variant_snake_case(std::string_view name) {
  std::string out;
  out.reserve(name.size() + name.size() / 2);
  for (size_t i = 0; i < name.size();) {
    char32_t cp = 0;
    size_t len = decode_utf8(name, i, cp);
    if (i > 0 && is_uppercase(cp)) out.push_back('_');
    for (size_t k = 0; k < len; ++k) out.push_back(ascii_lower(name[i + k]));
    i += len;
  }
  return out;
}

}  // namespace

FromStrResult RenameRule::from_str(std::string_view text) {
  for (const RuleName& row : RENAME_RULES)
    if (row.name == text) return row.rule;
  return ParseError(text);
}

std::string RenameRule::apply_to_field(std::string_view name) const {
  switch (v_) {
    case None:
    case LowerCase:
    case SnakeCase:
      return std::string(name);
    case UpperCase:
    case ScreamingSnakeCase:
      return uppercased(name);
    case PascalCase:
      return field_pascal_case(name);
    case CamelCase:
      return first_lowercased(field_pascal_case(name));
    case KebabCase:
      return underscores_to_hyphens(std::string(name));
    case ScreamingKebabCase:
      return underscores_to_hyphens(uppercased(name));
  }
  return std::string(name);
}

std::string RenameRule::apply_to_variant(std::string_view name) const {
  switch (v_) {
    case None:
    case PascalCase:
      return std::string(name);
    case LowerCase:
      return lowercased(name);
    case UpperCase:
      return uppercased(name);
    case CamelCase:
      return first_lowercased(std::string(name));
    case SnakeCase:
      return variant_snake_case(name);
    case ScreamingSnakeCase:
      return uppercased(variant_snake_case(name));
    case KebabCase:
      return underscores_to_hyphens(variant_snake_case(name));
    case ScreamingKebabCase:
      return underscores_to_hyphens(uppercased(variant_snake_case(name)));
  }
  return std::string(name);
}

std::string ParseError::text() const {
  // The message names `rename_all` also for `rename_all_fields`.
  std::string out = "unknown rename rule `rename_all = " + debug_str(unknown_) + "`, expected one of ";
  bool first = true;
  for (const RuleName& row : RENAME_RULES) {
    if (!first) out += ", ";
    first = false;
    out += debug_str(row.name);
  }
  return out;
}

}  // namespace tarvo::case_
