// Pretend-used code of remote implementations.
//
// A remote implementation works on another type than the local definition
// that mirrors it, so the compiler would see the local fields and variants
// as never used. These statements match on an absent value and so never
// run, but they read every field and build every variant of the local item.
#pragma once

#include <vector>

#include "internals/ast.h"
#include "syntax/token.h"

namespace tarvo::pretend {

// The fields part followed by the variants part.
TokenSeq pretend_used(const ast::Container& cont, bool is_packed);

// An enum's arms, a struct's pattern (by raw address when packed), nothing
// for a unit struct.
TokenSeq pretend_fields_used(const ast::Container& cont, bool is_packed);
TokenSeq pretend_fields_used_struct(const ast::Container& cont, const std::vector<ast::Field>& fields);
TokenSeq pretend_fields_used_struct_packed(const ast::Container& cont, const std::vector<ast::Field>& fields);
TokenSeq pretend_fields_used_enum(const ast::Container& cont, const std::vector<ast::Variant>& variants);

// One statement per variant building it; nothing for a struct.
TokenSeq pretend_variants_used(const ast::Container& cont);

}  // namespace tarvo::pretend
