/*
 * Builds numbered identifiers by appending the decimal index to a fixed prefix: 12 gives
 * `__field12`.
 */
#include "de/field_i.h"

#include <string>

#include "syntax/text.h"

namespace tarvo::de {

IdentToken field_i(uint64_t i) {
  const std::string index = std::to_string(i);
  return IdentToken(format_text("__field{}", {index}), SourceSpan::call_site());
}

}  // namespace tarvo::de
