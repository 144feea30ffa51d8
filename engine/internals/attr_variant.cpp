// The helper attributes of one enum variant.
#include "internals/attr.h"
#include "internals/attr_parse.h"
#include "syntax/text.h"

namespace tarvo::attr {
namespace {

using case_::RenameRule;

// The slots of one variant while its attributes are read.
struct VariantSlots {
  // Every slot starts empty and is tied to the symbol of a key. The serialize and deserialize
  // halves of one key, such as ser_name and de_name, share that symbol.
  explicit VariantSlots(const ctxt::Ctxt& cx)
      : ser_name(Attr<name::Name>::none(cx, symbol::RENAME)),
        de_name(Attr<name::Name>::none(cx, symbol::RENAME)),
        de_aliases(VecAttr<name::Name>::none(cx, symbol::RENAME)),
        skip_deserializing(BoolAttr::none(cx, symbol::SKIP_DESERIALIZING)),
        skip_serializing(BoolAttr::none(cx, symbol::SKIP_SERIALIZING)),
        rename_all_ser_rule(Attr<RenameRule>::none(cx, symbol::RENAME_ALL)),
        rename_all_de_rule(Attr<RenameRule>::none(cx, symbol::RENAME_ALL)),
        ser_bound(Attr<std::vector<WherePredicateNode>>::none(cx, symbol::BOUND)),
        de_bound(Attr<std::vector<WherePredicateNode>>::none(cx, symbol::BOUND)),
        other(BoolAttr::none(cx, symbol::OTHER)),
        serialize_with(Attr<PathExprNode>::none(cx, symbol::SERIALIZE_WITH)),
        deserialize_with(Attr<PathExprNode>::none(cx, symbol::DESERIALIZE_WITH)),
        borrow(Attr<BorrowAttribute>::none(cx, symbol::BORROW)),
        untagged(BoolAttr::none(cx, symbol::UNTAGGED)) {}

  Attr<name::Name> ser_name;
  Attr<name::Name> de_name;
  VecAttr<name::Name> de_aliases;
  BoolAttr skip_deserializing;
  BoolAttr skip_serializing;
  Attr<RenameRule> rename_all_ser_rule;
  Attr<RenameRule> rename_all_de_rule;
  Attr<std::vector<WherePredicateNode>> ser_bound;
  Attr<std::vector<WherePredicateNode>> de_bound;
  BoolAttr other;
  Attr<PathExprNode> serialize_with;
  Attr<PathExprNode> deserialize_with;
  Attr<BorrowAttribute> borrow;
  BoolAttr untagged;
};

// The field list must be unnamed as well as of length one: `V(T)` qualifies, while `V { x: T }`
// and `V()` do not.
bool is_newtype(const VariantDecl& variant) {
  return variant.fields.kind == FieldsDecl::Kind::Unnamed && variant.fields.fields.size() == 1;
}

// One entry of a variant's `#[tarvo(...)]` list.
std::optional<SyntaxError> read_variant_key(const ctxt::Ctxt& cx, const VariantDecl& variant, VariantSlots& s,
                                            NestedMetaItem& meta) {
  // Problems leave here in two ways. A returned SyntaxError goes back to read_tarvo_lists, while a
  // message given to cx is only recorded and the entry still counts as read, with std::nullopt as
  // the result.
  const PathNode& key = meta.path();

  if (key == symbol::RENAME) {
    return detail::read_multiple_renames(cx, meta, s.ser_name, s.de_name, s.de_aliases);
  } else if (key == symbol::ALIAS) {
    return detail::read_alias(cx, meta, s.de_aliases);
  } else if (key == symbol::RENAME_ALL) {
    return detail::read_rename_all(cx, meta, s.rename_all_ser_rule, s.rename_all_de_rule);
  } else if (key == symbol::SKIP) {
    // `skip` has no slot of its own. It sets both direction flags, so later checks cannot tell it
    // from the two separate keys written together.
    s.skip_serializing.set_true(key);
    s.skip_deserializing.set_true(key);
  } else if (key == symbol::SKIP_DESERIALIZING) {
    s.skip_deserializing.set_true(key);
  } else if (key == symbol::SKIP_SERIALIZING) {
    s.skip_serializing.set_true(key);
  } else if (key == symbol::OTHER) {
    s.other.set_true(key);
  } else if (key == symbol::BOUND) {
    return detail::read_bound(cx, meta, s.ser_bound, s.de_bound);
  } else if (key == symbol::WITH) {
    return detail::read_with(cx, meta, s.serialize_with, s.deserialize_with);
  } else if (key == symbol::SERIALIZE_WITH) {
    return detail::read_expr_path(cx, symbol::SERIALIZE_WITH, meta, s.serialize_with);
  } else if (key == symbol::DESERIALIZE_WITH) {
    return detail::read_expr_path(cx, symbol::DESERIALIZE_WITH, meta, s.deserialize_with);
  } else if (key == symbol::BORROW) {
    std::optional<LifetimeSet> lifetimes;
    // The value is parsed before the shape of the variant is tested, so a malformed value is a
    // syntax error on any variant. A bare `borrow` leaves lifetimes empty, which keeps it distinct
    // from a written list.
    if (meta.input().peek_punct('=')) {
      auto set = parse_lit_into_lifetimes(cx, meta);
      if (!set) return std::move(set.error());
      lifetimes = std::move(*set);
    }
    if (is_newtype(variant)) {
      s.borrow.set(key, BorrowAttribute{key, std::move(lifetimes)});
    } else {
      // Recorded rather than returned, because the entry itself is well formed; the borrow slot
      // stays unset.
      cx.error_spanned_by(variant, "#[tarvo(borrow)] may only be used on newtype variants");
    }
  } else if (key == symbol::UNTAGGED) {
    s.untagged.set_true(key);
  } else {
    return meta.error(format_text("unknown tarvo variant attribute `{}`", {detail::key_text(key)}));
  }
  return std::nullopt;
}

}  // namespace

// There is no failure result: a Variant comes back whatever the attributes held, and the caller
// has to consult cx before relying on it. Collecting into slots first lets the keys come in any
// order.
Variant Variant::from_ast(const ctxt::Ctxt& cx, const VariantDecl& variant) {
  VariantSlots s(cx);
  detail::read_tarvo_lists(cx, variant.attrs,
                           [&](NestedMetaItem& meta) { return read_variant_key(cx, variant, s, meta); });

  Variant v;
  const name::Name source(unraw(variant.ident));
  v.name_ = name::MultiName::from_attrs(source, std::move(s.ser_name), std::move(s.de_name), std::move(s.de_aliases));
  // RenameRule::None stands for a missing rule. It leaves names as written, and RenameRule::or_
  // replaces it with another rule.
  v.rename_all_rules_ = RenameAllRules{std::move(s.rename_all_ser_rule).get().value_or(RenameRule::None),
                                       std::move(s.rename_all_de_rule).get().value_or(RenameRule::None)};
  v.ser_bound_ = std::move(s.ser_bound).get();
  v.de_bound_ = std::move(s.de_bound).get();
  v.skip_deserializing_ = s.skip_deserializing.get();
  v.skip_serializing_ = s.skip_serializing.get();
  v.other_ = s.other.get();
  v.serialize_with_ = std::move(s.serialize_with).get();
  v.deserialize_with_ = std::move(s.deserialize_with).get();
  v.borrow_ = std::move(s.borrow).get();
  v.untagged_ = s.untagged.get();
  return v;
}

// Call this after from_ast, which sets name_. The variant conversion expects PascalCase input:
// under SnakeCase it turns `FooBar` into `foo_bar`, where apply_to_field would return `FooBar`
// unchanged.
void Variant::rename_by_rules(RenameAllRules rules) {
  detail::rename_names_by_rules(name_, rules, &case_::RenameRule::apply_to_variant);
}

}  // namespace tarvo::attr
