// Serialized names of containers, variants and fields.
#pragma once

#include <compare>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "syntax/token.h"
#include "syntax/tree.h"

namespace tarvo::name {

// One name as it appears in the serialized form, with the span it came
// from. Equality and ordering look at the text only (byte-wise), never at
// the span. Emits itself as a string literal at its span, so diagnostics
// about generated uses point at the name's source. A small value; copy it.
struct Name {
  std::string value;
  SourceSpan span;

  Name() = default;
  Name(std::string value, SourceSpan span) : value(std::move(value)), span(span) {}
  // The identifier's text as it prints (a raw prefix kept: strip it first
  // where it must not be kept).
  explicit Name(const IdentToken& ident) : value(ident.text), span(ident.span) {}
  // The literal's value with its escapes resolved.
  explicit Name(const StrLitNode& lit);

  const std::string& text() const { return value; }
  void to_tokens(TokenSeq& out) const;

  friend bool operator==(const Name& a, const Name& b) { return a.value == b.value; }
  friend std::strong_ordering operator<=>(const Name& a, const Name& b) { return a.value <=> b.value; }
};

// Names ordered by text; of two equal texts the first inserted stays, with
// its span. Its iteration order reaches generated code.
using NameSet = std::set<Name>;

// The two names of one container, variant or field, and the extra names
// accepted when deserializing. Owned by its attribute set. Rename rules
// change only a side whose explicit flag is clear; nothing else changes a
// MultiName after construction.
struct MultiName {
  Name serialize;
  bool serialize_explicit = false;
  Name deserialize;
  bool deserialize_explicit = false;
  NameSet deserialize_aliases;

  // From the values taken out of the name slots: each side is the slot's
  // value (explicit) or the source name; the aliases are inserted in order,
  // the first of two equal texts staying. The deserialize name itself is not
  // added to the aliases here.
  static MultiName from_values(const Name& source, std::optional<Name> ser, std::optional<Name> de,
                               std::vector<Name> aliases = {});

  // From the name slots themselves (`attr::Attr<Name>` for each side,
  // `attr::VecAttr<Name>` for aliases); the slots are consumed.
  template <class NameSlot>
  static MultiName from_attrs(const Name& source, NameSlot ser, NameSlot de) {
    return from_values(source, std::move(ser).get(), std::move(de).get());
  }
  template <class NameSlot, class AliasSlot>
  static MultiName from_attrs(const Name& source, NameSlot ser, NameSlot de, AliasSlot aliases) {
    return from_values(source, std::move(ser).get(), std::move(de).get(), std::move(aliases).get());
  }

  const Name& serialize_name() const { return serialize; }
  const Name& deserialize_name() const { return deserialize; }
};

}  // namespace tarvo::name
