// The model of one input item: the container, its variants and fields with
// their parsed helper attributes and their names after case conversion.
//
// Every model record borrows from the `InputItem`, which the entry point
// owns for the whole derive call: the pointers below stay valid as long as
// that item is neither moved nor changed. The records own their attribute
// sets. Build a model with `Container::from_ast`; pass it by reference.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "internals/attr.h"
#include "internals/ctxt.h"
#include "internals/derive.h"
#include "syntax/tree.h"

namespace tarvo::ast {

// The shape of a struct or variant body.
enum class Style : uint8_t {
  Struct,   // named fields
  Tuple,    // unnamed fields, any number but one (zero included)
  Newtype,  // exactly one unnamed field
  Unit,     // no field list
};

// One field. `member` is the field's identifier, or for an unnamed field its
// position from 0 at the call-site span.
struct Field {
  MemberNode member;
  attr::Field attrs;
  const TypeNode* ty;
  const FieldDecl* parsed;
};

// One enum variant.
struct Variant {
  IdentToken ident;
  attr::Variant attrs;
  Style style;
  std::vector<Field> fields;
  const VariantDecl* parsed;
};

// The body of the item: an enum's variants, or a struct's style and fields.
// A union has none (no model is built for it).
struct Data {
  enum class Kind : uint8_t { Enum, Struct };
  Kind kind = Kind::Struct;
  Style style = Style::Unit;      // Struct only
  std::vector<Variant> variants;  // Enum only, declaration order
  std::vector<Field> fields;      // Struct only, declaration order

  bool is_enum() const { return kind == Kind::Enum; }
  bool is_struct() const { return kind == Kind::Struct; }

  // Every field of the body: a struct's fields in order; an enum's variants
  // in order, each variant's fields in order.
  std::vector<const Field*> all_fields() const;
  // Calls `f(const Field&)` for each field of `all_fields`, without
  // gathering them first.
  template <class F>
  void for_each_field(F&& f) const {
    if (is_struct()) {
      for (const Field& field : fields) f(field);
    } else {
      for (const Variant& variant : variants)
        for (const Field& field : variant.fields) f(field);
    }
  }
  // Whether any field has a getter.
  bool has_getter() const;
};

// The model of the whole item.
struct Container {
  IdentToken ident;
  attr::Container attrs;
  Data data;
  const GenericsDecl* generics;
  const InputItem* parsed;

  // Parses the attributes of the item, its variants and its fields (the
  // item already has `Self` rewritten), applies the rename rules and runs
  // the checks. Nothing for a union, after recording why. A model is
  // returned even when problems were recorded: check the collector before
  // generating anything.
  static std::optional<Container> from_ast(const ctxt::Ctxt& cx, const InputItem& item, Derive derive,
                                           const IdentToken& private_ident);
};

// A struct's or variant's field list: its style and its fields. `variant`
// is null for a struct.
struct StructParts {
  Style style;
  std::vector<Field> fields;
};
StructParts struct_from_ast(const ctxt::Ctxt& cx, const FieldsDecl& fields, const attr::Variant* variant,
                            const attr::Default& container_default, const IdentToken& private_ident);

// The fields of a named or unnamed field list, in declaration order.
std::vector<Field> fields_from_ast(const ctxt::Ctxt& cx, const Punctuated<FieldDecl>& fields,
                                   const attr::Variant* variant, const attr::Default& container_default,
                                   const IdentToken& private_ident);

// The variants of an enum; reports untagged variants placed before a
// tagged one.
std::vector<Variant> enum_from_ast(const ctxt::Ctxt& cx, const Punctuated<VariantDecl>& variants,
                                   const attr::Default& container_default, const IdentToken& private_ident);

}  // namespace tarvo::ast
