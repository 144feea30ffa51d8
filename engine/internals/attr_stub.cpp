// Placeholder definitions so that the model links while the attribute
// parsers are written; replaced by the real ones.
#include "internals/attr.h"

namespace tarvo::attr {

// No attribute is read here: the context is ignored, and every member except name_ keeps its
// default-constructed value.
Container Container::from_ast(const ctxt::Ctxt&, const InputItem& item) {
  Container c;
  name::Name source(unraw(item.ident));
  c.name_ = name::MultiName::from_values(source, std::nullopt, std::nullopt);
  return c;
}

Variant Variant::from_ast(const ctxt::Ctxt&, const VariantDecl& variant) {
  Variant v;
  name::Name source(unraw(variant.ident));
  v.name_ = name::MultiName::from_values(source, std::nullopt, std::nullopt);
  return v;
}

void Variant::rename_by_rules(RenameAllRules) {}

Field Field::from_ast(const ctxt::Ctxt&, uint32_t index, const FieldDecl& field, const Variant*, const Default&,
                      const IdentToken&) {
  Field f;
  // A tuple field has no identifier, so its position becomes its name: index 0 gives "0", with the
  // call-site span because there is no token to point at.
  name::Name source = field.ident ? name::Name(unraw(*field.ident))
                                  : name::Name(std::to_string(index), SourceSpan::call_site());
  f.name_ = name::MultiName::from_values(source, std::nullopt, std::nullopt);
  return f;
}

void Field::rename_by_rules(RenameAllRules) {}

// Only the text changes; the span stays that of the original identifier, so names built from it
// still point at the source.
IdentToken unraw(const IdentToken& ident) { return IdentToken(std::string(ident.unraw_text()), ident.span); }

}  // namespace tarvo::attr
