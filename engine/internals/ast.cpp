/*
 * Turns a parsed item into the model the generators read, working from the outside in: container
 * attributes first, then variants, then fields. The container default and the variant's attributes
 * are passed down because field parsing takes them as input. Names are converted once the whole
 * body is built, and the checks run last. Problems go to the collector along the way, and only a
 * union yields no model.
 */
#include "internals/ast.h"

#include "internals/check.h"

namespace tarvo::ast {
namespace {

Style style_of(const FieldsDecl& fields) {
  switch (fields.kind) {
    case FieldsDecl::Kind::Named:
      return Style::Struct;
    case FieldsDecl::Kind::Unnamed:
      // Exactly one unnamed field makes a Newtype; `()` with zero fields is still a Tuple, not a
      // Unit.
      return fields.fields.size() == 1 ? Style::Newtype : Style::Tuple;
    case FieldsDecl::Kind::Unit:
      break;
  }
  return Style::Unit;
}

MemberNode member_of(const FieldDecl& field, uint32_t index) {
  MemberNode member;
  if (field.ident) {
    member.v = *field.ident;
  } else {
    member.v = index;
    member.index_span = SourceSpan::call_site();
  }
  return member;
}

}  // namespace

std::vector<const Field*> Data::all_fields() const {
  std::vector<const Field*> out;
  for_each_field([&out](const Field& field) { out.push_back(&field); });
  return out;
}

bool Data::has_getter() const {
  bool found = false;
  for_each_field([&found](const Field& field) { found = found || field.attrs.getter() != nullptr; });
  return found;
}

std::optional<Container> Container::from_ast(const ctxt::Ctxt& cx, const InputItem& item, Derive derive,
                                             const IdentToken& private_ident) {
  // Comes first because the container default read here is handed to every field below.
  attr::Container attrs = attr::Container::from_ast(cx, item);

  Data data;
  switch (item.body.kind) {
    case ItemBody::Kind::Struct: {
      StructParts parts = struct_from_ast(cx, item.body.fields, nullptr, attrs.default_value(), private_ident);
      data.kind = Data::Kind::Struct;
      data.style = parts.style;
      data.fields = std::move(parts.fields);
      break;
    }
    case ItemBody::Kind::Enum:
      data.kind = Data::Kind::Enum;
      data.variants = enum_from_ast(cx, item.body.variants, attrs.default_value(), private_ident);
      break;
    case ItemBody::Kind::Union:
      cx.error_spanned_by(item, "Tarvo does not support derive for unions");
      return std::nullopt;
  }

  if (data.is_enum()) {
    const attr::RenameAllRules variant_rules = attrs.rename_all_rules();
    const attr::RenameAllRules fields_rules = attrs.rename_all_fields_rules();
    for (Variant& variant : data.variants) {
      // The container's rename_all applies to variant names here, not to the fields inside the
      // variants.
      variant.attrs.rename_by_rules(variant_rules);
      // Each side falls back separately. If the variant sets only a serialize rule and the
      // container's rename_all_fields sets both, fields serialize by the variant's rule and
      // deserialize by the container's.
      const attr::RenameAllRules rules = variant.attrs.rename_all_rules().or_(fields_rules);
      for (Field& field : variant.fields) field.attrs.rename_by_rules(rules);
    }
  } else {
    const attr::RenameAllRules rules = attrs.rename_all_rules();
    for (Field& field : data.fields) field.attrs.rename_by_rules(rules);
  }

  // The model keeps pointers into `item`, so the item must stay in place and unchanged while the
  // model is used.
  Container cont{item.ident, std::move(attrs), std::move(data), &item.generics, &item};
  // Runs after renaming, so the checks see the converted names.
  check::check(cx, cont, derive);
  return std::optional<Container>(std::move(cont));
}

std::vector<Variant> enum_from_ast(const ctxt::Ctxt& cx, const Punctuated<VariantDecl>& variants,
                                   const attr::Default& container_default, const IdentToken& private_ident) {
  std::vector<Variant> out;
  out.reserve(variants.size());
  for (const VariantDecl& decl : variants.items) {
    attr::Variant attrs = attr::Variant::from_ast(cx, decl);
    // Fields read the variant's attributes through this pointer, so this call must come before
    // `attrs` is moved into the variant.
    StructParts parts = struct_from_ast(cx, decl.fields, &attrs, container_default, private_ident);
    out.push_back(Variant{decl.ident, std::move(attrs), parts.style, std::move(parts.fields), &decl});
  }

  // Untagged variants are tried after all tagged ones, so they have to
  // come last; the placement reports follow every attribute error.
  size_t last_tagged = out.size();
  // The decrement sits in the test so that the unsigned index can reach 0 without wrapping.
  for (size_t i = out.size(); i-- > 0;) {
    if (!out[i].attrs.untagged()) {
      last_tagged = i;
      break;
    }
  }
  if (last_tagged != out.size()) {
    // For tagged A, untagged B, tagged C, untagged D, last_tagged is 2: B is reported, and D,
    // after the last tagged variant, is accepted. Each misplaced variant gets its own message.
    for (size_t i = 0; i < last_tagged; ++i) {
      if (out[i].attrs.untagged()) {
        cx.error_spanned_by(out[i].ident,
                            "all variants with the #[tarvo(untagged)] attribute must be placed at the end of the enum");
      }
    }
  }
  return out;
}

StructParts struct_from_ast(const ctxt::Ctxt& cx, const FieldsDecl& fields, const attr::Variant* variant,
                            const attr::Default& container_default, const IdentToken& private_ident) {
  StructParts parts{style_of(fields), {}};
  // A unit body has no field list to parse, so its field vector stays empty.
  if (fields.kind != FieldsDecl::Kind::Unit) {
    parts.fields = fields_from_ast(cx, fields.fields, variant, container_default, private_ident);
  }
  return parts;
}

std::vector<Field> fields_from_ast(const ctxt::Ctxt& cx, const Punctuated<FieldDecl>& fields,
                                   const attr::Variant* variant, const attr::Default& container_default,
                                   const IdentToken& private_ident) {
  std::vector<Field> out;
  out.reserve(fields.size());
  for (size_t i = 0; i < fields.items.size(); ++i) {
    const FieldDecl& decl = fields.items[i];
    const auto index = static_cast<uint32_t>(i);
    MemberNode member = member_of(decl, index);
    attr::Field attrs = attr::Field::from_ast(cx, index, decl, variant, container_default, private_ident);
    // `ty` and `parsed` point into the declaration, while the member and attributes are owned by
    // the field.
    out.push_back(Field{std::move(member), std::move(attrs), &decl.type, &decl});
  }
  return out;
}

}  // namespace tarvo::ast
