// The path of the implemented type: the item's own name, or for a remote
// implementation the remote path, in type position and in expression or
// pattern position.
#pragma once

#include "internals/ast.h"
#include "syntax/tree.h"

// `this` is a C++ keyword, hence the trailing underscore.
namespace tarvo::this_ {

// Without `remote`, the item's name (its own span, no generic arguments:
// callers append the TypeGenericsView). With `remote`, a copy of the remote
// path with every turbofish `::` before `<` removed. A fresh value per call.
PathNode this_type(const ast::Container& cont);

// Like this_type, but every angle-bracketed segment of a remote path gets a
// `::` before `<` (at the span of that `<`) when it has none.
PathNode this_value(const ast::Container& cont);

}  // namespace tarvo::this_
