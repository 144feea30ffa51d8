// The generator behind `#[derive(Deserialize)]`: its frame, and the
// borrowed-lifetime decision every Deserialize body depends on.
#pragma once

#include <optional>

#include "internals/ast.h"
#include "internals/ctxt.h"
#include "syntax/error.h"
#include "syntax/token.h"
#include "syntax/tree.h"

namespace tarvo::de {

// The lifetimes an implementation borrows from its input. A `'static`
// borrow means the implementation has no `'de` parameter of its own and
// deserializes from `'static` input. Small; pass by reference.
struct BorrowedLifetimes {
  enum class Kind : uint8_t { DeLifetime, StaticLifetime };
  Kind kind = Kind::DeLifetime;
  attr::LifetimeSet lifetimes;  // DeLifetime: what `'de` must outlive

  bool is_static() const { return kind == Kind::StaticLifetime; }
  // `'static`, else `'de`; call-site span.
  LifetimeNode de_lifetime() const;
  // `'de: 'a + 'b` bounded by the set; nothing for StaticLifetime.
  std::optional<GenericParamDecl> de_lifetime_param() const;
};

// Gathers the borrowed lifetimes of every field that is deserialized.
BorrowedLifetimes borrowed_lifetimes(const ast::Container& cont);

// Rewrites `Self` in `input`, builds and checks the model, runs the
// preconditions and checks the collector. Gives every recorded message as
// one SyntaxError, or the generated code.
Result<TokenSeq> expand_derive_deserialize(InputItem& input);

// Both preconditions, sized first; they record and never stop.
void precondition(const ctxt::Ctxt& cx, const ast::Container& cont);
// A struct whose last field is a slice cannot be built on the stack.
void precondition_sized(const ctxt::Ctxt& cx, const ast::Container& cont);
// A user lifetime `'de` would clash with the implementation's own.
void precondition_no_de_lifetime(const ctxt::Ctxt& cx, const ast::Container& cont);

}  // namespace tarvo::de
