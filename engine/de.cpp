/*
 * Works out which lifetimes a Deserialize implementation borrows from its input, and reports items
 * that cannot have one. The set gathered by borrowed_lifetimes settles both the lifetime the
 * implementation names and whether it declares a `'de` parameter. The preconditions only record
 * messages in the collector, so one item can get both reports.
 */
#include "de.h"

#include <optional>

#include "internals/checked_model.h"
#include "internals/mod.h"
#include "private.h"

namespace tarvo::de {

LifetimeNode BorrowedLifetimes::de_lifetime() const {
  return LifetimeNode::make(is_static() ? "'static" : "'de", SourceSpan::call_site());
}

std::optional<GenericParamDecl> BorrowedLifetimes::de_lifetime_param() const {
  if (is_static()) return std::nullopt;
  GenericParamDecl param;
  param.kind = GenericParamDecl::Kind::Lifetime;
  param.lifetime = LifetimeNode::make("'de", SourceSpan::call_site());
  // The colon goes in only with bounds: an empty set gives a bare `'de`, while {'a, 'b} gives
  // `'de: 'a + 'b`, in the set's name order.
  if (!lifetimes.empty()) param.colon = PunctToken(':', PunctSpacing::Alone, SourceSpan::call_site());
  for (const LifetimeNode& lifetime : lifetimes) {
    param.lifetime_bounds.push(lifetime, [] { return PunctToken('+', PunctSpacing::Alone, SourceSpan::call_site()); });
  }
  return param;
}

BorrowedLifetimes borrowed_lifetimes(const ast::Container& cont) {
  BorrowedLifetimes out;
  cont.data.for_each_field([&](const ast::Field& field) {
    // A skipped field is not read from the input, so its lifetimes must not constrain `'de`.
    if (field.attrs.skip_deserializing()) return;
    for (const LifetimeNode& lifetime : field.attrs.borrowed_lifetimes()) out.lifetimes.insert(lifetime);
  });
  // One `'static` outweighs the rest: {'a, 'static} becomes StaticLifetime. The set keeps both
  // entries, but de_lifetime_param then returns nothing and ignores them.
  for (const LifetimeNode& lifetime : out.lifetimes) {
    if (lifetime.text() == "'static") {
      out.kind = BorrowedLifetimes::Kind::StaticLifetime;
      break;
    }
  }
  return out;
}

void precondition_sized(const ctxt::Ctxt& cx, const ast::Container& cont) {
  // The emptiness test also guards back() below. Only the last field matters, since Rust allows an
  // unsized field nowhere else in a struct.
  if (!cont.data.is_struct() || cont.data.fields.empty()) return;
  if (ungroup(*cont.data.fields.back().ty).as<TypeSlice>() != nullptr) {
    cx.error_spanned_by(*cont.parsed, "cannot deserialize a dynamically sized struct");
  }
}

void precondition_no_de_lifetime(const ctxt::Ctxt& cx, const ast::Container& cont) {
  // With a `'static` borrow the implementation declares no `'de` of its own,
  // so a user lifetime of that name clashes with nothing.
  if (borrowed_lifetimes(cont).is_static()) return;
  for (const GenericParamDecl& param : cont.generics->params.items) {
    if (param.kind == GenericParamDecl::Kind::Lifetime && param.lifetime.text() == "'de") {
      cx.error_spanned_by(param.lifetime, "cannot deserialize when there is a lifetime parameter called 'de");
      return;
    }
  }
}

void precondition(const ctxt::Ctxt& cx, const ast::Container& cont) {
  precondition_sized(cx, cont);
  precondition_no_de_lifetime(cx, cont);
}

Result<TokenSeq> expand_derive_deserialize(InputItem& input) {
  const IdentToken private_ident = private_::ident();
  Result<ast::Container> cont = checked_model(input, Derive::Deserialize, private_ident, &precondition);
  if (!cont.ok()) return std::move(cont.error());

  // The generator proper (parameters with the borrowed lifetimes, bounded
  // generics, body dispatch, the implementation in its wrapper) continues
  // from here on a checked model.
  return TokenSeq{};
}

}  // namespace tarvo::de
