/*
 * Turns a parsed item into a model without recorded errors, or into one SyntaxError, using a
 * single collector for both building and precondition.
 */
#include "internals/checked_model.h"

#include <optional>
#include <utility>

#include "internals/receiver.h"
#include "syntax/stop.h"

namespace tarvo {

Result<ast::Container> checked_model(InputItem& input, Derive derive, const IdentToken& private_ident,
                                     Precondition precondition) {
  receiver::replace_receiver(input);
  ctxt::Ctxt cx;
  std::optional<ast::Container> cont = ast::Container::from_ast(cx, input, derive, private_ident);
  if (!cont) {
    Result<std::monostate> checked = cx.check();
    if (checked.ok()) unreachable("no model without a recorded error");
    return std::move(checked.error());
  }
  // Runs even if from_ast recorded errors, so its messages join theirs in the check below.
  precondition(cx, *cont);
  if (Result<std::monostate> checked = cx.check(); !checked.ok()) return std::move(checked.error());
  return std::move(*cont);
}

}  // namespace tarvo
