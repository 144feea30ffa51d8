// The road both derive entry points share: parse the item, run one
// generator on it, render what comes back, and keep every exception inside.
#pragma once

#include "lib.h"
#include "syntax/error.h"
#include "syntax/tree.h"

namespace tarvo {

// A generator: the parsed item (which it may rewrite in place) to the
// generated code or the collected errors.
using Generator = Result<TokenSeq> (*)(InputItem& input);

// A parse failure is rendered at once and `generate` is not entered; an
// error result is rendered as one compile-error invocation per message, in
// order. A stop, or any other exception, becomes the outcome's stop message.
ExpandOutcome expand_with(const TokenSeq& input, Generator generate) noexcept;

}  // namespace tarvo
