// The helper-attribute keywords.
#pragma once

#include <string_view>

#include "syntax/token.h"
#include "syntax/tree.h"

namespace tarvo::symbol {

// One helper-attribute keyword: a static text. Small; pass by value.
// Attribute parsers recognise entries by comparing a parsed path with a
// keyword, and name the keyword in their messages.
class Symbol {
 public:
  constexpr explicit Symbol(std::string_view text) : text_(text) {}
  constexpr std::string_view text() const { return text_; }
  constexpr operator std::string_view() const { return text_; }
  friend constexpr bool operator==(Symbol a, Symbol b) { return a.text_ == b.text_; }

 private:
  std::string_view text_;
};

// A path equals a keyword exactly when it is that one bare word: no leading
// `::`, one segment, no arguments (so `tarvo::rename`, `::rename` and
// `rename<T>` are not `rename`).
bool operator==(const PathNode& path, Symbol word);
// An identifier equals a keyword when it prints as the keyword.
bool operator==(const IdentToken& ident, Symbol word);

inline constexpr Symbol TARVO{"tarvo"};
inline constexpr Symbol REPR{"repr"};
inline constexpr Symbol NON_EXHAUSTIVE{"non_exhaustive"};
inline constexpr Symbol RENAME{"rename"};
inline constexpr Symbol RENAME_ALL{"rename_all"};
inline constexpr Symbol RENAME_ALL_FIELDS{"rename_all_fields"};
inline constexpr Symbol TRANSPARENT{"transparent"};
inline constexpr Symbol DENY_UNKNOWN_FIELDS{"deny_unknown_fields"};
inline constexpr Symbol DEFAULT{"default"};
inline constexpr Symbol BOUND{"bound"};
inline constexpr Symbol UNTAGGED{"untagged"};
inline constexpr Symbol TAG{"tag"};
inline constexpr Symbol CONTENT{"content"};
inline constexpr Symbol FROM{"from"};
inline constexpr Symbol TRY_FROM{"try_from"};
inline constexpr Symbol INTO{"into"};
inline constexpr Symbol REMOTE{"remote"};
inline constexpr Symbol FIELD_IDENTIFIER{"field_identifier"};
inline constexpr Symbol VARIANT_IDENTIFIER{"variant_identifier"};
inline constexpr Symbol CRATE{"crate"};
inline constexpr Symbol EXPECTING{"expecting"};
inline constexpr Symbol ALIAS{"alias"};
inline constexpr Symbol SKIP{"skip"};
inline constexpr Symbol SKIP_SERIALIZING{"skip_serializing"};
inline constexpr Symbol SKIP_DESERIALIZING{"skip_deserializing"};
inline constexpr Symbol OTHER{"other"};
inline constexpr Symbol WITH{"with"};
inline constexpr Symbol SERIALIZE_WITH{"serialize_with"};
inline constexpr Symbol DESERIALIZE_WITH{"deserialize_with"};
inline constexpr Symbol BORROW{"borrow"};
inline constexpr Symbol SKIP_SERIALIZING_IF{"skip_serializing_if"};
inline constexpr Symbol GETTER{"getter"};
inline constexpr Symbol FLATTEN{"flatten"};
inline constexpr Symbol SERIALIZE{"serialize"};
inline constexpr Symbol DESERIALIZE{"deserialize"};

}  // namespace tarvo::symbol
