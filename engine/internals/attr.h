// The parsed `#[tarvo(...)]` helper attributes of a container, a variant
// and a field, the slots their key handlers fill while one attribute set is
// parsed, the value readers behind every key, and the type-shape tests that
// decide what a field borrows from the deserializer's input.
//
// Parsing never stops the expansion: every problem is recorded in the
// collector and a complete attribute set is always returned. Read the sets
// through their accessors only.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internals/case.h"
#include "internals/ctxt.h"
#include "internals/name.h"
#include "internals/symbol.h"
#include "syntax/error.h"
#include "syntax/parser.h"
#include "syntax/token.h"
#include "syntax/tree.h"

namespace tarvo::attr {

// Lifetimes ordered by name; iteration order reaches generated code.
using LifetimeSet = std::set<LifetimeNode>;
using NameSet = name::NameSet;

// ---- Slots ----------------------------------------------------------------

// "duplicate tarvo attribute `{}`" for the keyword.
std::string duplicate_message(symbol::Symbol name);

// A one-value slot: what one key sets while an attribute set is parsed,
// with the tokens of the key that set it, so that a repeated key and later
// conflicts are reported at those keys. Lives only inside one `from_ast`;
// consumed exactly once by `get` or `get_with_tokens`. Move-only in spirit:
// hand it on by value with std::move.
template <class T>
class Attr {
 public:
  static Attr none(const ctxt::Ctxt& cx, symbol::Symbol name) { return Attr(cx, name); }

  // Stores `value` with the key's tokens; a second value records
  // "duplicate tarvo attribute `{}`" over the key and is discarded.
  void set(const PathNode& key, T value) { set_tokens(to_token_seq(key), std::move(value)); }
  // The same with key tokens already taken.
  void set_tokens(TokenSeq key_tokens, T value) {
    if (value_) {
      cx_->error_spanned_by(key_tokens, duplicate_message(name_));
      return;
    }
    tokens_ = std::move(key_tokens);
    value_ = std::move(value);
  }
  // Nothing for an absent value, else `set`.
  void set_opt(const PathNode& key, std::optional<T> value) {
    if (value) set(key, std::move(*value));
  }
  // Stores `value` only when the slot is empty; never an error, and the
  // key tokens stay empty.
  void set_if_none(T value) {
    if (!value_) value_ = std::move(value);
  }

  bool has_value() const { return value_.has_value(); }
  std::optional<T> get() && { return std::move(value_); }
  std::optional<std::pair<TokenSeq, T>> get_with_tokens() && {
    if (!value_) return std::nullopt;
    return std::pair<TokenSeq, T>(std::move(tokens_), std::move(*value_));
  }

 private:
  Attr(const ctxt::Ctxt& cx, symbol::Symbol name) : cx_(&cx), name_(name) {}

  const ctxt::Ctxt* cx_;
  symbol::Symbol name_;
  TokenSeq tokens_;
  std::optional<T> value_;
};

// A flag slot: given when its key was written. Pass as Attr.
class BoolAttr {
 public:
  static BoolAttr none(const ctxt::Ctxt& cx, symbol::Symbol name) { return BoolAttr(cx, name); }

  // A flag given twice records "duplicate tarvo attribute `{}`" at the second key.
  void set_true(const PathNode& key) { inner_.set(key, Unit{}); }
  void set_true_tokens(TokenSeq key_tokens) { inner_.set_tokens(std::move(key_tokens), Unit{}); }
  bool get() const { return inner_.has_value(); }
  // The tokens of the key that set the flag, or nothing.
  std::optional<TokenSeq> get_with_tokens() && {
    auto v = std::move(inner_).get_with_tokens();
    if (!v) return std::nullopt;
    return std::move(v->first);
  }

 private:
  struct Unit {};
  BoolAttr(const ctxt::Ctxt& cx, symbol::Symbol name) : inner_(Attr<Unit>::none(cx, name)) {}
  Attr<Unit> inner_;
};

// A multi-value slot: every value in insertion order, with the tokens of
// the key that inserted the second one, where a duplicate is reported when
// at most one value is allowed. Consumed by `at_most_one` or `get`.
template <class T>
class VecAttr {
 public:
  static VecAttr none(const ctxt::Ctxt& cx, symbol::Symbol name) { return VecAttr(cx, name); }

  // Never an error.
  void insert(const PathNode& key, T value) {
    if (values_.size() == 1) first_dup_tokens_ = to_token_seq(key);
    values_.push_back(std::move(value));
  }
  // With two or more values records "duplicate tarvo attribute `{}`" over
  // the key of the second and gives nothing; else the one value or nothing.
  std::optional<T> at_most_one() && {
    if (values_.size() >= 2) {
      cx_->error_spanned_by(first_dup_tokens_, duplicate_message(name_));
      return std::nullopt;
    }
    if (values_.empty()) return std::nullopt;
    return std::move(values_.front());
  }
  std::vector<T> get() && { return std::move(values_); }
  const TokenSeq& first_dup_tokens() const { return first_dup_tokens_; }

 private:
  VecAttr(const ctxt::Ctxt& cx, symbol::Symbol name) : cx_(&cx), name_(name) {}

  const ctxt::Ctxt* cx_;
  symbol::Symbol name_;
  TokenSeq first_dup_tokens_;
  std::vector<T> values_;
};

// ---- Value readers ----------------------------------------------------------
// Each reads the value after the key of `meta`, which is positioned just
// after the key path. A SyntaxError result ends the reading of the rest of
// that `#[tarvo(...)]` list; the caller returns it at once. Values of the
// wrong kind are recorded and give nothing, and the reading goes on.

// A pair of values, one per side.
template <class S, class D = S>
struct SidePair {
  S ser;
  D de;
};

// `= "..."`: the string literal, or nothing (recorded) when the value is
// another expression. `item_name` is the word shown left of `=` in the
// non-string message.
Result<std::optional<StrLitNode>> get_lit_str2(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                               symbol::Symbol item_name, NestedMetaItem& meta);
Result<std::optional<StrLitNode>> get_lit_str(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                              NestedMetaItem& meta);

// The reader of one side's value: a value, or nothing to insert.
template <class T>
using SideReader = Result<std::optional<T>> (*)(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                symbol::Symbol item_name, NestedMetaItem& meta);

// `= v` (both sides) or `(serialize = v, deserialize = v)`, either entry
// optional and repeatable; the two sides as slots keyed by `attr_name`.
// Instantiated for StrLitNode and for where-predicate lists.
template <class T>
Result<SidePair<VecAttr<T>>> get_ser_and_de(const ctxt::Ctxt& cx, symbol::Symbol attr_name, NestedMetaItem& meta,
                                         SideReader<T> reader);

// At most one literal per side (container `rename`, `rename_all`, `rename_all_fields`).
Result<SidePair<std::optional<StrLitNode>>> get_renames(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                     NestedMetaItem& meta);
// At most one serialize literal, every deserialize literal in order
// (`rename` of variants and fields).
Result<SidePair<std::optional<StrLitNode>, std::vector<StrLitNode>>> get_multiple_renames(const ctxt::Ctxt& cx,
                                                                                       NestedMetaItem& meta);
// `bound`: at most one predicate list per side.
Result<SidePair<std::optional<std::vector<WherePredicateNode>>>> get_where_predicates(const ctxt::Ctxt& cx,
                                                                                   NestedMetaItem& meta);

// The literal parsed as where predicates; an empty list when there is no
// literal or its text does not parse (recorded).
Result<std::vector<WherePredicateNode>> parse_lit_into_where(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                             symbol::Symbol item_name, NestedMetaItem& meta);
Result<std::optional<TypeNode>> parse_lit_into_ty(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                  NestedMetaItem& meta);
Result<std::optional<PathNode>> parse_lit_into_path(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                    NestedMetaItem& meta);
Result<std::optional<PathExprNode>> parse_lit_into_expr_path(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                             NestedMetaItem& meta);
// `borrow = "'a + 'b"`: the set, empty when nothing usable was written.
Result<LifetimeSet> parse_lit_into_lifetimes(const ctxt::Ctxt& cx, NestedMetaItem& meta);

// The identifier without a leading `r#`, at its own span.
IdentToken unraw(const IdentToken& ident);

// ---- Shared value types --------------------------------------------------------

// The case-conversion rules of a container or variant, one per side.
// Small; pass by value.
struct RenameAllRules {
  case_::RenameRule serialize = case_::RenameRule::None;
  case_::RenameRule deserialize = case_::RenameRule::None;

  // Side by side: this side's rule unless it is None, else `other`'s.
  // (`or` is a C++ keyword.)
  RenameAllRules or_(RenameAllRules other) const {
    return RenameAllRules{serialize.or_(other.serialize), deserialize.or_(other.deserialize)};
  }
};

// The representation chosen for the container. Compare `kind` with
// `TagType::External`, `TagType::Internal`, `TagType::Adjacent`,
// `TagType::None`. `tag` is set for Internal and Adjacent, `content` for
// Adjacent.
struct TagType {
  enum Kind : uint8_t { External, Internal, Adjacent, None };
  Kind kind = External;
  std::string tag;
  std::string content;

  static TagType external() { return TagType{}; }
  static TagType internal(std::string tag) { return TagType{Internal, std::move(tag), {}}; }
  static TagType adjacent(std::string tag, std::string content) {
    return TagType{Adjacent, std::move(tag), std::move(content)};
  }
  static TagType none() { return TagType{None, {}, {}}; }
};

// Whether the container is an ordinary type or an identifier enum.
enum class Identifier : uint8_t { No, Field, Variant };

// The default of a container or field: none, the type's default value, or
// a function to call (`path`). Copy it freely.
struct Default {
  enum class Kind : uint8_t { None, Default, Path };
  Kind kind = Kind::None;
  std::optional<PathExprNode> function;  // Path only

  static Default none() { return Default{}; }
  static Default type_default() { return Default{Kind::Default, std::nullopt}; }
  static Default path(PathExprNode p) { return Default{Kind::Path, std::move(p)}; }

  bool is_none() const { return kind == Kind::None; }
  bool is_default() const { return kind == Kind::Default; }
  bool is_path() const { return kind == Kind::Path; }
  // The function path of Kind::Path, else null.
  const PathExprNode* path() const { return function ? &*function : nullptr; }
};

// `borrow` on a newtype variant, applied to the variant's single field.
// `path` is the key as written: it becomes the key tokens when the field
// stores it, so a `borrow` on the field itself is reported as a duplicate.
struct BorrowAttribute {
  PathNode path;
  std::optional<LifetimeSet> lifetimes;  // absent for the bare flag
};

// ---- Container -------------------------------------------------------------------

// The parsed helper attributes of the input item, with `#[non_exhaustive]`
// and `packed` of `#[repr(...)]`. Owned by `ast::Container`; read through
// the accessors.
class Container {
 public:
  static Container from_ast(const ctxt::Ctxt& cx, const InputItem& item);

  const name::MultiName& name() const { return name_; }
  bool transparent() const { return transparent_; }
  bool deny_unknown_fields() const { return deny_unknown_fields_; }
  // `default` (a C++ keyword)
  const Default& default_value() const { return default_; }
  RenameAllRules rename_all_rules() const { return rename_all_rules_; }
  RenameAllRules rename_all_fields_rules() const { return rename_all_fields_rules_; }
  // Null when `bound` did not give that side.
  const std::vector<WherePredicateNode>* ser_bound() const { return ser_bound_ ? &*ser_bound_ : nullptr; }
  const std::vector<WherePredicateNode>* de_bound() const { return de_bound_ ? &*de_bound_ : nullptr; }
  const TagType& tag() const { return tag_; }
  const TypeNode* type_from() const { return type_from_ ? &*type_from_ : nullptr; }
  const TypeNode* type_try_from() const { return type_try_from_ ? &*type_try_from_ : nullptr; }
  const TypeNode* type_into() const { return type_into_ ? &*type_into_ : nullptr; }
  const PathNode* remote() const { return remote_ ? &*remote_ : nullptr; }
  Identifier identifier() const { return identifier_; }
  // The `crate` path.
  const PathNode* custom_tarvo_path() const { return custom_tarvo_path_ ? &*custom_tarvo_path_ : nullptr; }
  bool is_packed() const { return is_packed_; }
  std::optional<std::string_view> expecting() const {
    if (!expecting_) return std::nullopt;
    return std::string_view(*expecting_);
  }
  bool non_exhaustive() const { return non_exhaustive_; }

 private:
  name::MultiName name_;
  bool transparent_ = false;
  bool deny_unknown_fields_ = false;
  Default default_;
  RenameAllRules rename_all_rules_;
  RenameAllRules rename_all_fields_rules_;
  std::optional<std::vector<WherePredicateNode>> ser_bound_;
  std::optional<std::vector<WherePredicateNode>> de_bound_;
  TagType tag_;
  std::optional<TypeNode> type_from_;
  std::optional<TypeNode> type_try_from_;
  std::optional<TypeNode> type_into_;
  std::optional<PathNode> remote_;
  Identifier identifier_ = Identifier::No;
  std::optional<PathNode> custom_tarvo_path_;
  bool is_packed_ = false;
  std::optional<std::string> expecting_;
  bool non_exhaustive_ = false;
};

// The representation from the `untagged`, `tag` and `content` slots;
// conflicts are recorded at the keys that set them.
TagType decide_tag(const ctxt::Ctxt& cx, const InputItem& item, BoolAttr untagged, Attr<std::string> tag,
                   Attr<std::string> content);
// The identifier kind from the `field_identifier` and `variant_identifier` flags.
Identifier decide_identifier(const ctxt::Ctxt& cx, const InputItem& item, BoolAttr field_identifier,
                             BoolAttr variant_identifier);

// ---- Variant -------------------------------------------------------------------

class Field;

// The parsed helper attributes of one enum variant. Owned by `ast::Variant`;
// read through the accessors (Field::from_ast also reads `borrow`).
class Variant {
 public:
  static Variant from_ast(const ctxt::Ctxt& cx, const VariantDecl& variant);

  // Converts each side's name not given explicitly, then adds the
  // deserialize name to the aliases.
  void rename_by_rules(RenameAllRules rules);

  const name::MultiName& name() const { return name_; }
  const NameSet& aliases() const { return name_.deserialize_aliases; }
  RenameAllRules rename_all_rules() const { return rename_all_rules_; }
  const std::vector<WherePredicateNode>* ser_bound() const { return ser_bound_ ? &*ser_bound_ : nullptr; }
  const std::vector<WherePredicateNode>* de_bound() const { return de_bound_ ? &*de_bound_ : nullptr; }
  bool skip_deserializing() const { return skip_deserializing_; }
  bool skip_serializing() const { return skip_serializing_; }
  bool other() const { return other_; }
  const PathExprNode* serialize_with() const { return serialize_with_ ? &*serialize_with_ : nullptr; }
  const PathExprNode* deserialize_with() const { return deserialize_with_ ? &*deserialize_with_ : nullptr; }
  bool untagged() const { return untagged_; }

 private:
  friend class Field;

  name::MultiName name_;
  RenameAllRules rename_all_rules_;
  std::optional<std::vector<WherePredicateNode>> ser_bound_;
  std::optional<std::vector<WherePredicateNode>> de_bound_;
  bool skip_deserializing_ = false;
  bool skip_serializing_ = false;
  bool other_ = false;
  std::optional<PathExprNode> serialize_with_;
  std::optional<PathExprNode> deserialize_with_;
  std::optional<BorrowAttribute> borrow_;
  bool untagged_ = false;
};

// ---- Field -----------------------------------------------------------------------

// The parsed helper attributes of one field of a struct or variant, with
// the lifetimes it borrows and the default of a skipped field. Owned by
// `ast::Field`; read through the accessors.
class Field {
 public:
  // `index` is the field's position in its list; `variant` the enclosing
  // variant's attributes (null for a struct's fields); `private_ident` the
  // `__private229` element the borrowed-`Cow` functions are reached by.
  static Field from_ast(const ctxt::Ctxt& cx, uint32_t index, const FieldDecl& field, const Variant* variant,
                        const Default& container_default, const IdentToken& private_ident);

  void rename_by_rules(RenameAllRules rules);
  void mark_transparent() { transparent_ = true; }

  const name::MultiName& name() const { return name_; }
  const NameSet& aliases() const { return name_.deserialize_aliases; }
  bool skip_serializing() const { return skip_serializing_; }
  bool skip_deserializing() const { return skip_deserializing_; }
  const PathExprNode* skip_serializing_if() const { return skip_serializing_if_ ? &*skip_serializing_if_ : nullptr; }
  // `default` (a C++ keyword)
  const Default& default_value() const { return default_; }
  const PathExprNode* serialize_with() const { return serialize_with_ ? &*serialize_with_ : nullptr; }
  const PathExprNode* deserialize_with() const { return deserialize_with_ ? &*deserialize_with_ : nullptr; }
  const std::vector<WherePredicateNode>* ser_bound() const { return ser_bound_ ? &*ser_bound_ : nullptr; }
  const std::vector<WherePredicateNode>* de_bound() const { return de_bound_ ? &*de_bound_ : nullptr; }
  const LifetimeSet& borrowed_lifetimes() const { return borrowed_lifetimes_; }
  const PathExprNode* getter() const { return getter_ ? &*getter_ : nullptr; }
  bool flatten() const { return flatten_; }
  bool transparent() const { return transparent_; }

 private:
  name::MultiName name_;
  bool skip_serializing_ = false;
  bool skip_deserializing_ = false;
  std::optional<PathExprNode> skip_serializing_if_;
  Default default_;
  std::optional<PathExprNode> serialize_with_;
  std::optional<PathExprNode> deserialize_with_;
  std::optional<std::vector<WherePredicateNode>> ser_bound_;
  std::optional<std::vector<WherePredicateNode>> de_bound_;
  LifetimeSet borrowed_lifetimes_;
  std::optional<PathExprNode> getter_;
  bool flatten_ = false;
  bool transparent_ = false;
};

// ---- Borrowed lifetimes and type tests ----------------------------------------------

// Every lifetime written in the field's type; nothing (recorded "field
// `{}` has no lifetimes to borrow" over the field) when there is none.
std::optional<LifetimeSet> borrowable_lifetimes(const ctxt::Ctxt& cx, const name::Name& name,
                                                const FieldDecl& field);
// Adds every lifetime written in `ty` to `out`.
void collect_lifetimes(const TypeNode& ty, LifetimeSet& out);
// Adds every `'name` found in `tokens`, groups searched too.
void collect_lifetimes_from_tokens(const TokenSeq& tokens, LifetimeSet& out);

// A test of a type's shape; each looks through invisible groups first
// (not through parentheses).
using TypeTest = bool (*)(const TypeNode& ty);

bool is_implicitly_borrowed(const TypeNode& ty);
bool is_implicitly_borrowed_reference(const TypeNode& ty);
bool is_reference(const TypeNode& ty, TypeTest elem);
bool is_option(const TypeNode& ty, TypeTest elem);
bool is_cow(const TypeNode& ty, TypeTest elem);
bool is_str(const TypeNode& ty);
bool is_slice_u8(const TypeNode& ty);
bool is_primitive_type(const TypeNode& ty, std::string_view name);
bool is_primitive_path(const PathNode& path, std::string_view name);

}  // namespace tarvo::attr
