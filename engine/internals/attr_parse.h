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

// What `rename_by_rules` does to a variant's or field's names: each side
// without an explicit name converted by its rule with `apply` (the variant
// or the field form), the deserialize name then added to the aliases.
void rename_names_by_rules(name::MultiName& names, RenameAllRules rules,
                           std::string (case_::RenameRule::*apply)(std::string_view) const);

// The handlers of the keys that two or three of the attribute parsers read
// alike. Each reads the key at `meta` into the slots it is given and gives
// the error that ends the list, if any.

// `rename` of a variant or field: the serialize literal with the duplicate
// check, the first deserialize literal into the deserialize slot, every
// deserialize literal into the aliases.
std::optional<SyntaxError> read_multiple_renames(const ctxt::Ctxt& cx, NestedMetaItem& meta,
                                                 Attr<name::Name>& ser_name, Attr<name::Name>& de_name,
                                                 VecAttr<name::Name>& de_aliases);

// `alias = "..."` into the deserialize aliases.
std::optional<SyntaxError> read_alias(const ctxt::Ctxt& cx, NestedMetaItem& meta, VecAttr<name::Name>& de_aliases);

// `rename_all` of a container or variant into its rule slots.
std::optional<SyntaxError> read_rename_all(const ctxt::Ctxt& cx, NestedMetaItem& meta, Attr<case_::RenameRule>& ser,
                                           Attr<case_::RenameRule>& de);

// `bound`, one list or one for each side.
std::optional<SyntaxError> read_bound(const ctxt::Ctxt& cx, NestedMetaItem& meta,
                                      Attr<std::vector<WherePredicateNode>>& ser,
                                      Attr<std::vector<WherePredicateNode>>& de);

// A key whose value is an expression path (`serialize_with`, `getter`, ...),
// named `word` in messages.
std::optional<SyntaxError> read_expr_path(const ctxt::Ctxt& cx, symbol::Symbol word, NestedMetaItem& meta,
                                          Attr<PathExprNode>& slot);

// `with = "m"`: `m::serialize` and `m::deserialize` into the two slots.
std::optional<SyntaxError> read_with(const ctxt::Ctxt& cx, NestedMetaItem& meta, Attr<PathExprNode>& serialize_with,
                                     Attr<PathExprNode>& deserialize_with);

}  // namespace tarvo::attr::detail
