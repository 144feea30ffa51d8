/*
 * Builds names from literals and attribute slots, and turns them back into literals carrying their
 * original span.
 */
#include "internals/name.h"

#include "syntax/parser.h"

namespace tarvo::name {

Name::Name(const StrLitNode& lit) : value(str_lit_value(lit)), span(lit.span()) {}

void Name::to_tokens(TokenSeq& out) const { StrLitNode::make(value, span).to_tokens(out); }

MultiName MultiName::from_values(const Name& source, std::optional<Name> ser, std::optional<Name> de,
                                 std::vector<Name> aliases) {
  MultiName names;
  // An explicit value equal to the source name still sets the flag, so rename rules leave that
  // side alone.
  names.serialize_explicit = ser.has_value();
  names.serialize = ser ? std::move(*ser) : source;
  names.deserialize_explicit = de.has_value();
  names.deserialize = de ? std::move(*de) : source;
  for (Name& alias : aliases) names.deserialize_aliases.insert(std::move(alias));
  return names;
}

}  // namespace tarvo::name
