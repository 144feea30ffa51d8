// Small helpers of the input model shared with the generators.
#pragma once

#include "syntax/tree.h"

namespace tarvo {

// The type inside any number of invisible groups (the type form whose
// tokens a macro expansion kept together); any other type, parentheses
// included, is returned as it is. Every test of a field type's shape looks
// through invisible groups first. The result refers into `ty`.
const TypeNode& ungroup(const TypeNode& ty);

}  // namespace tarvo
