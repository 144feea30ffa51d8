// The anonymous constant every generated implementation is wrapped in.
#pragma once

#include "syntax/token.h"
#include "syntax/tree.h"

namespace tarvo::dummy {

// `const _: () = { <alias> _tarvo::__require_tarvo_not_tarvo_core!(); <code> };`
// under its `#[doc(hidden)]` and `#[allow(...)]` attributes. The alias binds
// the runtime library to `_tarvo`: through `extern crate tarvo`, or through
// `use <custom_path> as _tarvo;` when the container names its own path
// (nullptr for none). `code` and the custom path keep their own spans;
// every other token is at the call site.
TokenSeq wrap_in_const(const PathNode* custom_path, const TokenSeq& code);

}  // namespace tarvo::dummy
