#include "lib.h"

#include <exception>
#include <string>

#include "de.h"
#include "entry.h"
#include "ser.h"
#include "syntax/parser.h"
#include "syntax/stop.h"

namespace tarvo {

namespace {

ExpandOutcome expand_unguarded(const TokenSeq& input, Generator generate) {
  Result<InputItem> item = parse_input_item(input);
  if (!item.ok()) return ExpandOutcome{render_error_tokens(item.error()), std::nullopt};
  // The item is never part of the output: the compiler keeps it as the
  // user wrote it, whatever the generator rewrote.
  Result<TokenSeq> generated = generate(*item);
  if (!generated.ok()) return ExpandOutcome{render_error_tokens(generated.error()), std::nullopt};
  return ExpandOutcome{std::move(*generated), std::nullopt};
}

ExpandOutcome stopped(std::string message) { return ExpandOutcome{TokenSeq{}, std::move(message)}; }

}  // namespace

ExpandOutcome expand_with(const TokenSeq& input, Generator generate) noexcept {
  // Nothing may unwind into the bridge.
  try {
    return expand_unguarded(input, generate);
  } catch (const Stop& s) {
    return stopped(s.message());
  } catch (const std::exception& e) {
    return stopped(std::string("internal error: ") + e.what());
  } catch (...) {
    return stopped("internal error: unknown exception");
  }
}

ExpandOutcome derive_serialize(const TokenSeq& input) noexcept {
  return expand_with(input, &ser::expand_derive_serialize);
}

ExpandOutcome derive_deserialize(const TokenSeq& input) noexcept {
  return expand_with(input, &de::expand_derive_deserialize);
}

}  // namespace tarvo
