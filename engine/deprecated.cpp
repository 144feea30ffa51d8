#include "deprecated.h"

#include "syntax/parser.h"
#include "syntax/quote.h"

namespace tarvo::deprecated {

namespace {

// Reads the entries of `allow(...)` as paths, one after the other. An entry
// that is not a path, or that is followed by something other than a comma,
// ends the reading silently: the lint list belongs to the compiler, which
// reports its own malformations.
bool allow_list_names_deprecated(const AttributeNode& attr) {
  ParseStream input(attr.list_tokens, attr.list_delim.span);
  while (!input.is_empty()) {
    Result<PathNode> entry = input.parse_mod_style_path();
    if (!entry.ok()) return false;
    if (path_is_ident(*entry, "deprecated")) return true;
    if (input.is_empty() || !input.peek_punct(',')) return false;
    input.next();
  }
  return false;
}

}  // namespace

bool contains_deprecated(const std::vector<AttributeNode>& attrs) {
  for (const AttributeNode& attr : attrs) {
    if (path_is_ident(attr.path, "deprecated")) return true;
    if (path_is_ident(attr.path, "allow") && attr.form == AttributeNode::Form::List &&
        attr.list_delim.delimiter == GroupDelimiter::Parenthesis && allow_list_names_deprecated(attr)) {
      return true;
    }
  }
  return false;
}

bool should_allow_deprecated(const InputItem& input) {
  if (contains_deprecated(input.attrs)) return true;
  if (input.body.kind == ItemBody::Kind::Enum) {
    for (const VariantDecl& variant : input.body.variants.items) {
      if (contains_deprecated(variant.attrs)) return true;
    }
  }
  return false;
}

std::optional<TokenSeq> allow_deprecated(const InputItem& input) {
  if (!should_allow_deprecated(input)) return std::nullopt;
  static const quote::Template allow(R"(#[allow(deprecated)])");
  return allow({});
}

}  // namespace tarvo::deprecated
