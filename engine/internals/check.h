// The validation checks: combinations of helper attributes that each parse
// on their own but cannot be generated together. Run once per expansion as
// the last step of `ast::Container::from_ast`; every problem is recorded in
// the collector, and every check runs whatever the earlier ones recorded.
#pragma once

#include <string>

#include "internals/ast.h"
#include "internals/ctxt.h"
#include "internals/derive.h"
#include "syntax/tree.h"

namespace tarvo::check {

// All checks, in their fixed order. The transparent check marks the field
// that carries a transparent container, hence the mutable model.
void check(const ctxt::Ctxt& cx, ast::Container& cont, Derive derive);

void check_default_on_tuple(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_remote_generic(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_getter(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_flatten(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_flatten_field(const ctxt::Ctxt& cx, ast::Style style, const ast::Field& field);
void check_identifier(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_variant_skip_attrs(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_internal_tag_field_name_conflict(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_adjacent_tag_conflict(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_transparent(const ctxt::Ctxt& cx, ast::Container& cont, Derive derive);
void check_from_and_try_from(const ctxt::Ctxt& cx, const ast::Container& cont);

// Whether a field can carry a transparent container for this derive.
bool allow_transparent(const ast::Field& field, Derive derive);

// How a field is named in messages: `name` in backticks, or `#0`.
std::string member_message(const MemberNode& member);

}  // namespace tarvo::check
