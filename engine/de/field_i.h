// `__field0`, `__field1`, ...: the names generated code gives to field
// variables, positional bindings and the members of generated identifier
// enums.
#pragma once

#include <cstdint>

#include "syntax/token.h"

namespace tarvo::de {

// The identifier `__field` followed by `i` in decimal, at the call-site
// span (never a field's span).
IdentToken field_i(uint64_t i);

}  // namespace tarvo::de
