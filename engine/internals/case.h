// Case conversion of field and variant names by the rules that
// `rename_all` and `rename_all_fields` select.
//
// The namespace is `case_` because `case` is a C++ keyword.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tarvo::case_ {

class FromStrResult;

// A case-conversion rule. Small; pass by value. `RenameRule::None` leaves
// names as written and is the value when no rule is given; it has no name
// and cannot be selected. Converts implicitly to its enumerator, so a rule
// can be switched on and compared with `RenameRule::KebabCase` directly.
class RenameRule {
 public:
  enum Value : uint8_t {
    None,
    LowerCase,
    UpperCase,
    PascalCase,
    CamelCase,
    SnakeCase,
    ScreamingSnakeCase,
    KebabCase,
    ScreamingKebabCase,
  };

  constexpr RenameRule() = default;
  constexpr RenameRule(Value v) : v_(v) {}
  constexpr operator Value() const { return v_; }

  // The rule of the first row of RENAME_RULES whose name equals `text`
  // exactly (case-sensitive, no trimming), else a ParseError holding it.
  static FromStrResult from_str(std::string_view text);

  // `name` is a field name, as written in source (normally snake_case).
  std::string apply_to_field(std::string_view name) const;
  // `name` is a variant name, as written in source (normally PascalCase).
  std::string apply_to_variant(std::string_view name) const;

  // This rule unless it is None, else `other`. (`or` is a C++ keyword.)
  constexpr RenameRule or_(RenameRule other) const { return v_ == None ? other : *this; }

 private:
  Value v_ = None;
};

// One row of the table of rule names.
struct RuleName {
  std::string_view name;
  RenameRule rule;
};

// The selectable rules by name; this order is also the order of the list
// in the error text.
inline constexpr std::array<RuleName, 8> RENAME_RULES{{
    {"lowercase", RenameRule::LowerCase},
    {"UPPERCASE", RenameRule::UpperCase},
    {"PascalCase", RenameRule::PascalCase},
    {"camelCase", RenameRule::CamelCase},
    {"snake_case", RenameRule::SnakeCase},
    {"SCREAMING_SNAKE_CASE", RenameRule::ScreamingSnakeCase},
    {"kebab-case", RenameRule::KebabCase},
    {"SCREAMING-KEBAB-CASE", RenameRule::ScreamingKebabCase},
}};

// An unknown rule name. Keeps its own copy of the name, so it may outlive
// the text it was made from. Record it with `Ctxt::error_spanned_by` at
// the literal that held the name.
class ParseError {
 public:
  explicit ParseError(std::string_view unknown) : unknown_(unknown) {}
  const std::string& unknown() const { return unknown_; }
  // "unknown rename rule `rename_all = \"..\"`, expected one of \"lowercase\", ..."
  std::string text() const;

 private:
  std::string unknown_;
};

// A rule or the error for an unknown rule name.
class FromStrResult {
 public:
  FromStrResult(RenameRule rule) : v_(rule) {}
  FromStrResult(ParseError err) : v_(std::move(err)) {}
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  RenameRule value() const { return std::get<0>(v_); }
  RenameRule operator*() const { return value(); }
  const ParseError& error() const { return std::get<1>(v_); }

 private:
  std::variant<RenameRule, ParseError> v_;
};

}  // namespace tarvo::case_
