// Views of a GenericsDecl for writing an impl.
#pragma once

#include "syntax/tree.h"

namespace tarvo {

// The views below borrow the GenericsDecl, which must outlive them; they
// are small, pass them by value. Brackets, commas and `::` they add are at
// the call site; the user's tokens keep their spans.

// `<'a: 'b, T: Bound, const N: usize>` after `impl`: lifetimes first, bounds
// kept, defaults and attributes dropped; nothing when there are no parameters.
struct ImplGenericsView {
  const GenericsDecl* generics;
  void to_tokens(TokenSeq& out) const;
};

// `<'a, T, N>` after a type name: names only, lifetimes first; nothing when
// there are no parameters.
struct TypeGenericsView {
  const GenericsDecl* generics;
  void to_tokens(TokenSeq& out) const;
};

// `::<'a, T, N>`, or nothing.
struct TurbofishView {
  const GenericsDecl* generics;
  void to_tokens(TokenSeq& out) const;
};

// The where clause as an emittable value: nothing when absent or empty.
struct WhereClauseView {
  const GenericsDecl* generics;
  void to_tokens(TokenSeq& out) const;
};

// The three views an impl header needs, from split_generics_for_impl.
struct SplitGenerics {
  ImplGenericsView impl_generics;
  TypeGenericsView ty_generics;
  WhereClauseView where_clause;
};

inline SplitGenerics split_generics_for_impl(const GenericsDecl& g) {
  return SplitGenerics{ImplGenericsView{&g}, TypeGenericsView{&g}, WhereClauseView{&g}};
}
inline TurbofishView as_turbofish(const TypeGenericsView& v) { return TurbofishView{v.generics}; }

}  // namespace tarvo
