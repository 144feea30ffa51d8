// The syntax tree of one struct, enum or union item.
//
// Every node is a plain value (deep-copied by copy construction) that keeps
// the tokens it was parsed from, so `to_tokens` re-emits the input exactly,
// spans included. Nodes are mutable where the rewriting walks need it.
// Sub-nodes that would make a type recursive are held in `Box`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "syntax/token.h"

namespace tarvo {

// A heap cell with value semantics: copying copies the pointee.
template <class T>
class Box {
 public:
  Box() : p_(std::make_unique<T>()) {}
  Box(T v) : p_(std::make_unique<T>(std::move(v))) {}
  Box(const Box& o) : p_(std::make_unique<T>(*o.p_)) {}
  Box(Box&&) noexcept = default;
  Box& operator=(const Box& o) { if (this != &o) p_ = std::make_unique<T>(*o.p_); return *this; }
  Box& operator=(Box&&) noexcept = default;
  T& operator*() { return *p_; }
  const T& operator*() const { return *p_; }
  T* operator->() { return p_.get(); }
  const T* operator->() const { return p_.get(); }
  T* get() { return p_.get(); }
  const T* get() const { return p_.get(); }

 private:
  std::unique_ptr<T> p_;
};

// Items separated by punctuation; `seps[i]` follows `items[i]`. A trailing
// separator is present when seps.size() == items.size().
template <class T, class Sep = PunctToken>
struct Punctuated {
  std::vector<T> items;
  std::vector<Sep> seps;

  bool empty() const { return items.empty(); }
  size_t size() const { return items.size(); }
  bool trailing() const { return !items.empty() && seps.size() == items.size(); }
  // Appends an item, adding a separator made by `make_sep` after the
  // current last item when it has none.
  template <class MakeSep>
  void push(T item, MakeSep make_sep) {
    if (!items.empty() && seps.size() < items.size()) seps.push_back(make_sep());
    items.push_back(std::move(item));
  }
};

// Appends the items with the separators the user wrote; a separator missing
// between two items (an item the engine appended) is `default_sep` at the
// call site.
template <class T>
void emit_punctuated(TokenSeq& out, const Punctuated<T>& p, char default_sep) {
  for (size_t i = 0; i < p.items.size(); ++i) {
    emit(out, p.items[i]);
    if (i < p.seps.size()) {
      out.push(p.seps[i]);
    } else if (i + 1 < p.items.size()) {
      out.push(PunctToken(default_sep, PunctSpacing::Alone, SourceSpan::call_site()));
    }
  }
}

// The two tokens of `::` (first joint, second as written).
struct Colon2 {
  PunctToken first{':', PunctSpacing::Joint, {}};
  PunctToken second{':', PunctSpacing::Alone, {}};
  static Colon2 at(SourceSpan span) {
    return Colon2{PunctToken(':', PunctSpacing::Joint, span), PunctToken(':', PunctSpacing::Alone, span)};
  }
  void to_tokens(TokenSeq& out) const { out.push(first); out.push(second); }
};

// The delimiters of a group that a node was parsed from; the contents are
// the node's children.
struct Delim {
  GroupDelimiter delimiter = GroupDelimiter::Parenthesis;
  SourceSpan span;
};

struct TypeNode;
struct ExprNode;
struct PathNode;
struct GenericParamDecl;
struct AttributeNode;

// `'a`: a joint apostrophe followed by an identifier. Equal and ordered by name.
struct LifetimeNode {
  PunctToken apostrophe{'\'', PunctSpacing::Joint, {}};
  IdentToken ident;

  // The lifetime made from a text such as "'a" at one span.
  static LifetimeNode make(std::string_view text, SourceSpan span);
  std::string text() const { return "'" + ident.text; }  // as written: "'a"
  void to_tokens(TokenSeq& out) const;
  friend bool operator==(const LifetimeNode& a, const LifetimeNode& b) { return a.ident.text == b.ident.text; }
  friend bool operator<(const LifetimeNode& a, const LifetimeNode& b) { return a.ident.text < b.ident.text; }
};

// A string literal (possibly raw, possibly with a suffix).
struct StrLitNode {
  LiteralToken token;

  // A literal whose value is `text`, at `span`.
  static StrLitNode make(std::string_view text, SourceSpan span);
  std::string value() const;            // escapes resolved
  std::string_view suffix() const { return token.suffix(); }
  SourceSpan span() const { return token.span; }
  void to_tokens(TokenSeq& out) const { out.push(token); }
};

// `for<'a, 'b>`
struct BoundLifetimes {
  IdentToken for_kw;
  PunctToken lt;
  Punctuated<GenericParamDecl> lifetimes;  // lifetime params
  PunctToken gt;
  void to_tokens(TokenSeq& out) const;
};

// One bound after `:` or in `impl`/`dyn`: a trait bound, a lifetime, or
// tokens kept as written (`use<..>`, `~const Tr`, ...).
struct TypeParamBound {
  enum class Kind : uint8_t { Trait, Lifetime, Verbatim };
  Kind kind = Kind::Trait;
  // Trait
  std::optional<Delim> paren;                // `(Trait)`
  std::optional<PunctToken> modifier;        // `?`
  std::optional<BoundLifetimes> lifetimes;   // `for<'a>`
  Box<PathNode> path;
  // Lifetime
  LifetimeNode lifetime;
  // Verbatim
  TokenSeq verbatim;
  void to_tokens(TokenSeq& out) const;
};
using Bounds = Punctuated<TypeParamBound>;  // separated by `+`

// One argument inside `<...>` of a path segment.
struct GenericArgument {
  enum class Kind : uint8_t { Lifetime, Type, Const, AssocType, AssocConst, Constraint };
  Kind kind = Kind::Type;
  LifetimeNode lifetime;               // Lifetime
  Box<TypeNode> type;                  // Type, AssocType (the bound type)
  Box<ExprNode> expr;                  // Const, AssocConst
  IdentToken name;                     // AssocType, AssocConst, Constraint
  Box<struct AngleArgs> name_args;     // generics on the name (`Item<'a> = T`), if has_name_args
  bool has_name_args = false;
  PunctToken eq_or_colon;              // `=` or `:`
  Bounds bounds;                       // Constraint
  void to_tokens(TokenSeq& out) const;
};

// `<...>`, with the turbofish `::` before it when written.
struct AngleArgs {
  std::optional<Colon2> turbofish;
  PunctToken lt{'<', PunctSpacing::Alone, {}};
  Punctuated<GenericArgument> args;
  PunctToken gt{'>', PunctSpacing::Alone, {}};
  void to_tokens(TokenSeq& out) const;
};

// `-> T`
struct ReturnType {
  PunctToken dash{'-', PunctSpacing::Joint, {}};
  PunctToken gt{'>', PunctSpacing::Alone, {}};
  Box<TypeNode> type;
  void to_tokens(TokenSeq& out) const;
};

// `(A, B) -> C` of `Fn(A, B) -> C`.
struct ParenArgs {
  Delim paren;
  Punctuated<TypeNode> inputs;
  std::optional<ReturnType> output;
  void to_tokens(TokenSeq& out) const;
};

struct PathArguments {
  enum class Kind : uint8_t { None, Angle, Paren };
  Kind kind = Kind::None;
  AngleArgs angle;
  ParenArgs paren;
  bool empty() const { return kind == Kind::None; }
  void to_tokens(TokenSeq& out) const;
};

struct PathSegment {
  IdentToken ident;
  PathArguments args;
  void to_tokens(TokenSeq& out) const;
};

// A path: optional leading `::`, segments joined by `::` tokens that keep
// their own spans.
struct PathNode {
  std::optional<Colon2> leading;
  Punctuated<PathSegment, Colon2> segments;

  // A one-segment path made of an identifier.
  static PathNode from_ident(IdentToken ident);
  // Appends a segment joined by a `::` at `colons`.
  void push_segment(IdentToken ident, SourceSpan colons);
  void to_tokens(TokenSeq& out) const;
};

// `<T as Trait>` in front of a path. `position` is the number of leading
// segments of the path that belong to the trait; printing splits the path
// there (`<T as Tr>::Assoc`, `<Node<T>>::LEN`).
struct QSelf {
  PunctToken lt{'<', PunctSpacing::Alone, {}};
  Box<TypeNode> type;
  size_t position = 0;
  std::optional<IdentToken> as_kw;
  PunctToken gt{'>', PunctSpacing::Alone, {}};
};

// A path type with an optional qualified self.
struct TypePathNode {
  std::optional<QSelf> qself;
  PathNode path;
  void to_tokens(TokenSeq& out) const;
};

// An expression path (`a::b::<T>`, `<T as Tr>::f`).
struct PathExprNode {
  std::optional<QSelf> qself;
  PathNode path;
  void to_tokens(TokenSeq& out) const;
};

// ---- Types ----------------------------------------------------------------

struct TypeReference {
  PunctToken amp{'&', PunctSpacing::Alone, {}};
  std::optional<LifetimeNode> lifetime;
  std::optional<IdentToken> mut_kw;
  Box<TypeNode> elem;
};
struct TypeSlice { Delim bracket; Box<TypeNode> elem; };
struct TypeArray { Delim bracket; Box<TypeNode> elem; PunctToken semi; Box<ExprNode> len; };
struct TypePtr {
  PunctToken star{'*', PunctSpacing::Alone, {}};
  IdentToken const_or_mut;
  Box<TypeNode> elem;
};
struct TypeParen { Delim paren; Box<TypeNode> elem; };
struct TypeGroup { Delim group; Box<TypeNode> elem; };  // invisible group
struct TypeTuple { Delim paren; Punctuated<TypeNode> elems; };
// `for<'a> unsafe extern "C" fn(A, B, ...) -> R`; `prefix` holds what comes
// before `fn` exactly as written.
struct BareFnArg {
  std::vector<AttributeNode> attrs;
  std::optional<IdentToken> name;     // `x:` or `_:`
  std::optional<PunctToken> colon;
  Box<TypeNode> type;
};
struct TypeBareFn {
  std::optional<BoundLifetimes> lifetimes;
  TokenSeq prefix;                    // `unsafe`, `extern "C"`
  IdentToken fn_kw;
  Delim paren;
  Punctuated<BareFnArg> inputs;
  TokenSeq variadic;                  // `...` (with its attributes/name), kept as written
  std::optional<ReturnType> output;
};
struct TypeImplTrait { IdentToken impl_kw; Bounds bounds; };
struct TypeTraitObject { std::optional<IdentToken> dyn_kw; Bounds bounds; };
struct TypeMacro { PathNode path; PunctToken bang; GroupToken args; };
struct TypeInfer { IdentToken underscore; };
struct TypeNever { PunctToken bang; };
struct TypeVerbatim { TokenSeq tokens; };

struct TypeNode {
  using Variant = std::variant<TypePathNode, TypeReference, TypeSlice, TypeArray, TypePtr, TypeParen,
                               TypeGroup, TypeTuple, TypeBareFn, TypeImplTrait, TypeTraitObject, TypeMacro,
                               TypeInfer, TypeNever, TypeVerbatim>;
  Variant v;

  // The constructors are defined at the end of this file, where every
  // alternative is complete (clang instantiates the variant eagerly).
  TypeNode();
  TypeNode(TypePathNode x);
  TypeNode(TypeReference x);
  TypeNode(TypeSlice x);
  TypeNode(TypeArray x);
  TypeNode(TypePtr x);
  TypeNode(TypeParen x);
  TypeNode(TypeGroup x);
  TypeNode(TypeTuple x);
  TypeNode(TypeBareFn x);
  TypeNode(TypeImplTrait x);
  TypeNode(TypeTraitObject x);
  TypeNode(TypeMacro x);
  TypeNode(TypeInfer x);
  TypeNode(TypeNever x);
  TypeNode(TypeVerbatim x);

  template <class T> T* as() { return std::get_if<T>(&v); }
  template <class T> const T* as() const { return std::get_if<T>(&v); }
  void to_tokens(TokenSeq& out) const;
};

// ---- Expressions ------------------------------------------------------------
// The forms the rewriting walk visits are nodes; every other expression is
// parsed for its extent and kept as its tokens.

struct ExprLit { LiteralToken lit; };
struct ExprGroup { Delim group; Box<ExprNode> inner; };       // invisible group
struct ExprParen { Delim paren; Box<ExprNode> inner; };
struct ExprBinary { Box<ExprNode> lhs; std::vector<PunctToken> op; Box<ExprNode> rhs; };
struct ExprUnary { PunctToken op; Box<ExprNode> operand; };   // `-`, `!`, `*`
struct ExprCall { Box<ExprNode> func; Delim paren; Punctuated<ExprNode> args; };
struct ExprCast { Box<ExprNode> expr; IdentToken as_kw; Box<TypeNode> type; };
struct ExprField { Box<ExprNode> base; PunctToken dot; TokenTree member{IdentToken{}}; };  // ident or index literal
struct ExprIndex { Box<ExprNode> expr; Delim bracket; Box<ExprNode> index; };
struct ExprPath { PathExprNode path; };
struct ExprVerbatim { TokenSeq tokens; };

struct ExprNode {
  using Variant = std::variant<ExprLit, ExprGroup, ExprParen, ExprBinary, ExprUnary, ExprCall, ExprCast,
                               ExprField, ExprIndex, ExprPath, ExprVerbatim>;
  Variant v;

  ExprNode();
  ExprNode(ExprLit x);
  ExprNode(ExprGroup x);
  ExprNode(ExprParen x);
  ExprNode(ExprBinary x);
  ExprNode(ExprUnary x);
  ExprNode(ExprCall x);
  ExprNode(ExprCast x);
  ExprNode(ExprField x);
  ExprNode(ExprIndex x);
  ExprNode(ExprPath x);
  ExprNode(ExprVerbatim x);

  template <class T> T* as() { return std::get_if<T>(&v); }
  template <class T> const T* as() const { return std::get_if<T>(&v); }
  void to_tokens(TokenSeq& out) const;
};

// ---- Attributes, visibility -------------------------------------------------

// `#[path]`, `#[path(tokens)]` (any delimiter) or `#[path = value]`.
struct AttributeNode {
  enum class Form : uint8_t { Path, List, NameValue };
  PunctToken pound{'#', PunctSpacing::Alone, {}};
  std::optional<PunctToken> bang;      // inner attribute `#!`
  Delim bracket{GroupDelimiter::Bracket, {}};
  std::optional<IdentToken> unsafe_kw; // `#[unsafe(...)]` wrapper, kept as written
  std::optional<Delim> unsafe_paren;
  std::optional<Delim> meta_group;     // `#[$meta]`: the invisible group around the contents
  PathNode path;
  Form form = Form::Path;
  Delim list_delim;                    // List
  TokenSeq list_tokens;                // List: the tokens between the delimiters
  PunctToken eq;                       // NameValue
  TokenSeq value_tokens;               // NameValue: the tokens after `=`

  // `#[tarvo()]`: an argument list with no tokens inside.
  bool is_empty_list() const { return form == Form::List && list_tokens.empty(); }
  void to_tokens(TokenSeq& out) const;
};

struct VisibilityNode {
  enum class Kind : uint8_t { Inherited, Public, Restricted };
  Kind kind = Kind::Inherited;
  IdentToken pub_kw;
  Delim paren;                         // Restricted
  std::optional<IdentToken> in_kw;     // `pub(in path)`
  PathNode path;                       // Restricted: `crate`, `self`, `super` or the path after `in`
  std::optional<Delim> group;          // the invisible group a macro's `$vis` came in, if any
  void to_tokens(TokenSeq& out) const;  // nothing when inherited
};

// ---- Generics ----------------------------------------------------------------

struct GenericParamDecl {
  enum class Kind : uint8_t { Lifetime, Type, Const };
  Kind kind = Kind::Type;
  std::vector<AttributeNode> attrs;
  // Lifetime
  LifetimeNode lifetime;
  Punctuated<LifetimeNode> lifetime_bounds;  // after `colon`, separated by `+`
  // Type and const
  IdentToken ident;
  std::optional<PunctToken> colon;
  Bounds bounds;                        // Type
  IdentToken const_kw;                  // Const
  Box<TypeNode> const_type;             // Const
  std::optional<PunctToken> eq;
  std::optional<TypeNode> default_type; // Type
  std::optional<ExprNode> default_expr; // Const
  void to_tokens(TokenSeq& out) const;
};

struct WherePredicateNode {
  enum class Kind : uint8_t { Type, Lifetime };
  Kind kind = Kind::Type;
  // Type: `for<'a> T: Bounds`
  std::optional<BoundLifetimes> lifetimes;
  TypeNode bounded;
  PunctToken colon{':', PunctSpacing::Alone, {}};
  Bounds bounds;
  // Lifetime: `'a: 'b + 'c`
  LifetimeNode lifetime;
  Punctuated<LifetimeNode> lifetime_bounds;
  void to_tokens(TokenSeq& out) const;
};

// `where` and its predicates. Without predicates it emits nothing, except
// for a `where` written in the input, which it gives back as written.
struct WhereClauseNode {
  IdentToken where_kw;
  Punctuated<WherePredicateNode> predicates;
  void to_tokens(TokenSeq& out) const;
};

// `<params>` and the where clause. Emitting a GenericsDecl writes its
// parameter list with bounds (brackets whenever there are parameters) and
// not its where clause.
struct GenericsDecl {
  std::optional<PunctToken> lt;
  Punctuated<GenericParamDecl> params;
  std::optional<PunctToken> gt;
  std::optional<WhereClauseNode> where_clause;

  bool has_params() const { return !params.empty(); }
  // The where clause, created empty when there is none.
  WhereClauseNode& ensure_where_clause();
  void to_tokens(TokenSeq& out) const;
};

// The type parameters of a GenericsDecl in declaration order.
std::vector<const GenericParamDecl*> type_params_of(const GenericsDecl& g);

// ---- Fields, variants, the item -----------------------------------------------

struct FieldDecl {
  std::vector<AttributeNode> attrs;
  VisibilityNode vis;
  std::optional<IdentToken> ident;
  std::optional<PunctToken> colon;
  TypeNode type;
  void to_tokens(TokenSeq& out) const;
};

// Named `{ a: T }`, unnamed `(T)` or unit (no tokens).
struct FieldsDecl {
  enum class Kind : uint8_t { Named, Unnamed, Unit };
  Kind kind = Kind::Unit;
  Delim delim;
  Punctuated<FieldDecl> fields;
  void to_tokens(TokenSeq& out) const;
};

struct VariantDecl {
  std::vector<AttributeNode> attrs;
  IdentToken ident;
  FieldsDecl fields;
  std::optional<PunctToken> eq;
  std::optional<ExprNode> discriminant;
  void to_tokens(TokenSeq& out) const;
};

// A field's member: its name, or its position (emitted as an unsuffixed
// integer at its span, the call site for members the model makes).
struct MemberNode {
  std::variant<IdentToken, uint32_t> v;
  SourceSpan index_span;
  bool is_named() const { return v.index() == 0; }
  const IdentToken* name() const { return std::get_if<IdentToken>(&v); }
  uint32_t index() const { return std::get<uint32_t>(v); }
  void to_tokens(TokenSeq& out) const;
};

struct ItemBody {
  enum class Kind : uint8_t { Struct, Enum, Union };
  Kind kind = Kind::Struct;
  FieldsDecl fields;                    // Struct, Union
  std::optional<PunctToken> semi;       // Struct with unnamed or unit fields
  Delim brace;                          // Enum
  Punctuated<VariantDecl> variants;     // Enum
};

struct InputItem {
  std::vector<AttributeNode> attrs;
  VisibilityNode vis;
  IdentToken keyword;                   // `struct`, `enum` or `union`
  IdentToken ident;
  GenericsDecl generics;
  // A tuple or unit struct writes its where clause after the fields.
  bool where_after_fields = false;
  ItemBody body;
  void to_tokens(TokenSeq& out) const;
};

inline TypeNode::TypeNode() : v(TypeVerbatim{}) {}
inline TypeNode::TypeNode(TypePathNode x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeReference x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeSlice x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeArray x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypePtr x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeParen x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeGroup x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeTuple x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeBareFn x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeImplTrait x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeTraitObject x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeMacro x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeInfer x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeNever x) : v(std::move(x)) {}
inline TypeNode::TypeNode(TypeVerbatim x) : v(std::move(x)) {}
inline ExprNode::ExprNode() : v(ExprVerbatim{}) {}
inline ExprNode::ExprNode(ExprLit x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprGroup x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprParen x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprBinary x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprUnary x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprCall x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprCast x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprField x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprIndex x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprPath x) : v(std::move(x)) {}
inline ExprNode::ExprNode(ExprVerbatim x) : v(std::move(x)) {}

}  // namespace tarvo
