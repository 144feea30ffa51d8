// The path element through which generated code reaches the runtime
// library's private support module: `_tarvo::#private::Some` reads
// `_tarvo::__private229::Some`.
#pragma once

#include "syntax/token.h"

namespace tarvo {

// A stateless value; pass it by value or interpolate a `private_{}` in a
// template. Named with a trailing underscore because `private` is a C++
// keyword.
struct private_ {
  // A fresh `__private229` at the call-site span.
  static IdentToken ident();
  // Appends exactly that one identifier.
  void to_tokens(TokenSeq& out) const;
};

}  // namespace tarvo
