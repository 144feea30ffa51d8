// The road from a parsed item to the model a generator may generate from,
// written once for both generators.
#pragma once

#include "internals/ast.h"
#include "internals/ctxt.h"
#include "internals/derive.h"
#include "syntax/error.h"
#include "syntax/token.h"
#include "syntax/tree.h"

namespace tarvo {

// A generator's own preconditions on a built model: they record and never
// stop. A plain function; pass it by pointer.
using Precondition = void (*)(const ctxt::Ctxt& cx, const ast::Container& cont);

// Rewrites `Self` in `input`, builds the model for `derive` with a fresh
// collector, runs `precondition` on it and checks the collector. Gives the
// model, which borrows from `input`, or every recorded message as one
// SyntaxError.
Result<ast::Container> checked_model(InputItem& input, Derive derive, const IdentToken& private_ident,
                                     Precondition precondition);

}  // namespace tarvo
