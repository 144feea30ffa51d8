#include "ser.h"

#include <optional>

#include "internals/receiver.h"
#include "private.h"
#include "syntax/stop.h"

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
  receiver::replace_receiver(input);
  ctxt::Ctxt cx;
  const IdentToken private_ident = private_::ident();
  std::optional<ast::Container> cont = ast::Container::from_ast(cx, input, Derive::Serialize, private_ident);
  if (!cont) {
    Result<std::monostate> checked = cx.check();
    if (checked.ok()) unreachable("no model without a recorded error");
    return std::move(checked.error());
  }
  precondition(cx, *cont);
  if (Result<std::monostate> checked = cx.check(); !checked.ok()) return std::move(checked.error());

  // The generator proper (parameters, bounded generics, body dispatch, the
  // implementation in its wrapper) continues from here on a checked model.
  return TokenSeq{};
}

}  // namespace tarvo::ser
