// The two derive entry points: the only way into the engine.
//
// Each call parses the input tokens as one item and runs the generator of
// its derive. Whatever happens inside, the call returns a value: either the
// output tokens (the implementation, or compile-error invocations), or the
// message of a stop of the expansion, which the bridge turns into a failed
// derive. No exception leaves these functions.
#pragma once

#include <optional>
#include <string>

#include "syntax/token.h"

namespace tarvo {

struct ExpandOutcome {
  TokenSeq tokens;
  // Set when the expansion stopped; `tokens` is then empty.
  std::optional<std::string> stop_message;
};

ExpandOutcome derive_serialize(const TokenSeq& input) noexcept;
ExpandOutcome derive_deserialize(const TokenSeq& input) noexcept;

}  // namespace tarvo
