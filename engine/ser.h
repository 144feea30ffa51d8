// The generator behind `#[derive(Serialize)]`.
#pragma once

#include "internals/ast.h"
#include "internals/ctxt.h"
#include "syntax/error.h"
#include "syntax/token.h"
#include "syntax/tree.h"

namespace tarvo::ser {

// Rewrites `Self` in `input`, builds and checks the model, runs the
// precondition and checks the collector. Gives every recorded message as
// one SyntaxError, or the generated code.
Result<TokenSeq> expand_derive_serialize(InputItem& input);

// Identifier containers exist only to be deserialized: records why one
// cannot be serialized, over the whole item.
void precondition(const ctxt::Ctxt& cx, const ast::Container& cont);

}  // namespace tarvo::ser
