#include "ser.h"

#include "internals/checked_model.h"
#include "private.h"

namespace tarvo::ser {

void precondition(const ctxt::Ctxt& cx, const ast::Container& cont) {
  switch (cont.attrs.identifier()) {
    case attr::Identifier::No:
      break;
    case attr::Identifier::Field:
      cx.error_spanned_by(*cont.parsed, "field identifiers cannot be serialized");
      break;
    case attr::Identifier::Variant:
      cx.error_spanned_by(*cont.parsed, "variant identifiers cannot be serialized");
      break;
  }
}

Result<TokenSeq> expand_derive_serialize(InputItem& input) {
  const IdentToken private_ident = private_::ident();
  Result<ast::Container> cont = checked_model(input, Derive::Serialize, private_ident, &precondition);
  if (!cont.ok()) return std::move(cont.error());

  // The generator proper (parameters, bounded generics, body dispatch, the
  // implementation in its wrapper) continues from here on a checked model.
  return TokenSeq{};
}

}  // namespace tarvo::ser
