// The deprecation allowance: a generated implementation of a deprecated
// item, or of an item that already allows deprecated uses, is marked
// `#[allow(deprecated)]` so that naming the item does not warn.
#pragma once

#include <optional>
#include <vector>

#include "syntax/token.h"
#include "syntax/tree.h"

namespace tarvo::deprecated {

// `#[allow(deprecated)]` when should_allow_deprecated(input), else nothing.
std::optional<TokenSeq> allow_deprecated(const InputItem& input);

// The item's own attributes qualify, or (for an enum) those of one of its
// variants. Fields are never looked at.
bool should_allow_deprecated(const InputItem& input);

// True at the first attribute that is `#[deprecated]` in any form, or an
// `#[allow(...)]` whose list names `deprecated` among the entries read
// before the first entry that is not a plain path.
bool contains_deprecated(const std::vector<AttributeNode>& attrs);

}  // namespace tarvo::deprecated
