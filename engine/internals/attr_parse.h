// Pieces shared by the container, variant and field attribute parsers.
// Internal to the attribute module: include it from attr_*.cpp only.
#pragma once

#include <string>

#include "internals/attr.h"

namespace tarvo::attr::detail {

// Reads every `#[tarvo(...)]` among `attrs` with `handler`, one call per
// entry. `#[tarvo()]` is passed over; the error that ends one list is
// recorded unchanged and the next attribute is read normally.
void read_tarvo_lists(const ctxt::Ctxt& cx, const std::vector<AttributeNode>& attrs, const NestedHandler& handler);

// The key path as text with every space removed (`a :: b` is `a::b`).
std::string key_text(const PathNode& path);

// Looks up each side's rule text of `rename_all` or `rename_all_fields`.
// Known rules go into the slots with the key's tokens; an unknown text is
// recorded at its literal, except on the deserialize side of the `=` form,
// which repeats the serialize side's literal.
void store_rename_rules(const ctxt::Ctxt& cx, const PathNode& key, bool eq_form,
                        const SidePair<std::optional<StrLitNode>>& literals, Attr<case_::RenameRule>& ser,
                        Attr<case_::RenameRule>& de);

// `with = "m"`: `m::serialize` and `m::deserialize`, the added segment at
// the span of the parsed path, its `::` at the call site.
PathExprNode with_last_segment(PathExprNode path, std::string_view segment);

// The name slots of a variant or field filled from `rename`: the serialize
// literal with the duplicate check, the first deserialize literal into the
// deserialize slot, every deserialize literal into the aliases.
void store_multiple_renames(const PathNode& key, SidePair<std::optional<StrLitNode>, std::vector<StrLitNode>> renames,
                            Attr<name::Name>& ser_name, Attr<name::Name>& de_name, VecAttr<name::Name>& de_aliases);

}  // namespace tarvo::attr::detail
