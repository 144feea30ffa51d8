#include "lib.h"

#include <exception>

#include "de.h"
#include "ser.h"
#include "syntax/error.h"
#include "syntax/parser.h"
#include "syntax/stop.h"

namespace tarvo {

namespace {

using Generator = Result<TokenSeq> (*)(InputItem&);

ExpandOutcome run_derive(const TokenSeq& input, Generator generate) {
  Result<InputItem> item = parse_input_item(input);
  if (!item.ok()) return ExpandOutcome{render_error_tokens(item.error()), std::nullopt};
  // The generator may rewrite the item in place; it is never part of the
  // output, since the compiler keeps the item as the user wrote it.
  Result<TokenSeq> generated = generate(*item);
  if (!generated.ok()) return ExpandOutcome{render_error_tokens(generated.error()), std::nullopt};
  return ExpandOutcome{std::move(*generated), std::nullopt};
}

ExpandOutcome stopped(std::string message) { return ExpandOutcome{TokenSeq{}, std::move(message)}; }

// Nothing may unwind into the bridge: a stop becomes the outcome's message,
// and so does any other exception, as an internal fault.
ExpandOutcome run_guarded(const TokenSeq& input, Generator generate) noexcept {
  try {
    return run_derive(input, generate);
  } catch (const Stop& s) {
    return stopped(s.message());
  } catch (const std::exception& e) {
    return stopped(std::string("internal error: ") + e.what());
  } catch (...) {
    return stopped("internal error: unknown exception");
  }
}

}  // namespace

ExpandOutcome derive_serialize(const TokenSeq& input) noexcept {
  return run_guarded(input, &ser::expand_derive_serialize);
}

ExpandOutcome derive_deserialize(const TokenSeq& input) noexcept {
  return run_guarded(input, &de::expand_derive_deserialize);
}

}  // namespace tarvo
