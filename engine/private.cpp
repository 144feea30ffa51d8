/*
 * Builds the identifier anew at each request, sharing no state.
 */
#include "private.h"

namespace tarvo {

IdentToken private_::ident() { return IdentToken("__private229", SourceSpan::call_site()); }

void private_::to_tokens(TokenSeq& out) const { out.push(ident()); }

}  // namespace tarvo
