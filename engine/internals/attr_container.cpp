// The helper attributes of the input item.
#include "internals/attr.h"
#include "internals/attr_parse.h"
#include "syntax/text.h"

namespace tarvo::attr {
namespace {

using case_::RenameRule;

bool is_enum(const InputItem& item) { return item.body.kind == ItemBody::Kind::Enum; }

bool is_struct_with(const InputItem& item, FieldsDecl::Kind kind) {
  return item.body.kind == ItemBody::Kind::Struct && item.body.fields.kind == kind;
}

// Only the kind of the field list is tested, not how many fields it holds, so a list of kind Named
// or Unnamed passes even when it is empty. Unit structs and enums fail.
bool is_struct_with_fields(const InputItem& item) {
  return is_struct_with(item, FieldsDecl::Kind::Named) || is_struct_with(item, FieldsDecl::Kind::Unnamed);
}

// `packed` among the top-level tokens of `#[repr(...)]`: `repr(C, packed)`,
// `repr(packed(2))`. A `repr` that is not a list is not ours to judge.
bool repr_is_packed(const AttributeNode& attr) {
  Result<bool> packed = parse_attr_args_with<bool>(attr, [](ParseStream& input) -> Result<bool> {
    // The loop below keeps `input.next()` on the left of `||`, so a token is consumed on each pass
    // even once `found` is true. With the operands swapped, the call would be short-circuited
    // after a match and the loop would never reach the end of the input. For `C, packed` the flag
    // goes false, false, true.
    bool found = false;
    while (!input.is_empty()) found = input.next().is_ident("packed") || found;
    return found;
  });
  // A parse failure counts as not packed and is dropped here without a report. `ok()` has to be
  // tested before the result is dereferenced.
  return packed.ok() && *packed;
}

// The slots of one container while its attributes are read.
struct ContainerSlots {
  // Both slots of a ser/de pair get the same symbol, because one key in the source, such as
  // `rename_all`, can fill either side or both.
  explicit ContainerSlots(const ctxt::Ctxt& cx)
      : ser_name(Attr<name::Name>::none(cx, symbol::RENAME)),
        de_name(Attr<name::Name>::none(cx, symbol::RENAME)),
        transparent(BoolAttr::none(cx, symbol::TRANSPARENT)),
        deny_unknown_fields(BoolAttr::none(cx, symbol::DENY_UNKNOWN_FIELDS)),
        default_(Attr<Default>::none(cx, symbol::DEFAULT)),
        rename_all_ser_rule(Attr<RenameRule>::none(cx, symbol::RENAME_ALL)),
        rename_all_de_rule(Attr<RenameRule>::none(cx, symbol::RENAME_ALL)),
        rename_all_fields_ser_rule(Attr<RenameRule>::none(cx, symbol::RENAME_ALL_FIELDS)),
        rename_all_fields_de_rule(Attr<RenameRule>::none(cx, symbol::RENAME_ALL_FIELDS)),
        ser_bound(Attr<std::vector<WherePredicateNode>>::none(cx, symbol::BOUND)),
        de_bound(Attr<std::vector<WherePredicateNode>>::none(cx, symbol::BOUND)),
        untagged(BoolAttr::none(cx, symbol::UNTAGGED)),
        internal_tag(Attr<std::string>::none(cx, symbol::TAG)),
        content(Attr<std::string>::none(cx, symbol::CONTENT)),
        type_from(Attr<TypeNode>::none(cx, symbol::FROM)),
        type_try_from(Attr<TypeNode>::none(cx, symbol::TRY_FROM)),
        type_into(Attr<TypeNode>::none(cx, symbol::INTO)),
        remote(Attr<PathNode>::none(cx, symbol::REMOTE)),
        field_identifier(BoolAttr::none(cx, symbol::FIELD_IDENTIFIER)),
        variant_identifier(BoolAttr::none(cx, symbol::VARIANT_IDENTIFIER)),
        tarvo_path(Attr<PathNode>::none(cx, symbol::CRATE)),
        expecting(Attr<std::string>::none(cx, symbol::EXPECTING)) {}

  Attr<name::Name> ser_name;
  Attr<name::Name> de_name;
  BoolAttr transparent;
  BoolAttr deny_unknown_fields;
  Attr<Default> default_;
  Attr<RenameRule> rename_all_ser_rule;
  Attr<RenameRule> rename_all_de_rule;
  Attr<RenameRule> rename_all_fields_ser_rule;
  Attr<RenameRule> rename_all_fields_de_rule;
  Attr<std::vector<WherePredicateNode>> ser_bound;
  Attr<std::vector<WherePredicateNode>> de_bound;
  // `untagged`, `internal_tag` and `content` are stored without checking them against each other,
  // since the keys may come in any order and from several attributes. decide_tag weighs them once
  // all have been read.
  BoolAttr untagged;
  // Holds the value of `tag` whatever the final form: together with `content` it ends up in an
  // adjacent tag, not an internal one.
  Attr<std::string> internal_tag;
  Attr<std::string> content;
  Attr<TypeNode> type_from;
  Attr<TypeNode> type_try_from;
  Attr<TypeNode> type_into;
  Attr<PathNode> remote;
  // This flag and `variant_identifier` exclude each other, and both need an enum. Neither rule is
  // checked while reading; decide_identifier does that.
  BoolAttr field_identifier;
  BoolAttr variant_identifier;
  Attr<PathNode> tarvo_path;
  Attr<std::string> expecting;
};

// One entry of a container's `#[tarvo(...)]` list.
std::optional<SyntaxError> read_container_key(const ctxt::Ctxt& cx, const InputItem& item, ContainerSlots& s,
                                              NestedMetaItem& meta) {
  // Errors leave by two routes. A key or value that can't be read is returned, and from_ast
  // reports what comes back through parse_nested_args. A well-formed key on the wrong kind of item
  // is reported through `cx` at once, its slot stays untouched, and the function still returns
  // nullopt like a success.
  const PathNode& key = meta.path();

  if (key == symbol::RENAME) {
    auto renames = get_renames(cx, symbol::RENAME, meta);
    if (!renames) return std::move(renames.error());
    // Either side may be absent, so each slot is set only when its own name was given.
    if (renames->ser) s.ser_name.set(key, name::Name(*renames->ser));
    if (renames->de) s.de_name.set(key, name::Name(*renames->de));
  } else if (key == symbol::RENAME_ALL) {
    return detail::read_rename_all(cx, meta, s.rename_all_ser_rule, s.rename_all_de_rule);
  } else if (key == symbol::RENAME_ALL_FIELDS) {
    // The `=` must be peeked before get_renames reads the value, as it is no longer the next token
    // afterwards. store_rename_rules needs to know which form was written.
    const bool eq_form = meta.input().peek_punct('=');
    auto renames = get_renames(cx, symbol::RENAME_ALL_FIELDS, meta);
    if (!renames) return std::move(renames.error());
    if (is_enum(item)) {
      detail::store_rename_rules(cx, key, eq_form, *renames, s.rename_all_fields_ser_rule,
                                 s.rename_all_fields_de_rule);
    } else {
      cx.syntax_error(meta.error("#[tarvo(rename_all_fields)] can only be used on enums"));
    }
  } else if (key == symbol::TRANSPARENT) {
    s.transparent.set_true(key);
  } else if (key == symbol::DENY_UNKNOWN_FIELDS) {
    s.deny_unknown_fields.set_true(key);
  } else if (key == symbol::DEFAULT) {
    // Two forms share this key: `default = "path"` names a function path, while a bare `default`
    // selects the type's own default. Peeking leaves the `=` in place for
    // parse_lit_into_expr_path.
    if (meta.input().peek_punct('=')) {
      auto path = parse_lit_into_expr_path(cx, symbol::DEFAULT, meta);
      if (!path) return std::move(path.error());
      // The result has two layers. A failed outer Result was returned above; an empty inner
      // optional means there is no path to store, and the key is passed over without a further
      // message here.
      if (*path) {
        // Three outcomes: structs with a field list store the path, unit structs are told that
        // fields are needed, and the rest, such as enums, are told that a struct is needed.
        if (is_struct_with_fields(item)) {
          s.default_.set(key, Default::path(std::move(**path)));
        } else if (is_struct_with(item, FieldsDecl::Kind::Unit)) {
          cx.syntax_error(meta.error("#[tarvo(default = \"...\")] can only be used on structs that have fields"));
        } else {
          cx.syntax_error(meta.error("#[tarvo(default = \"...\")] can only be used on structs"));
        }
      }
    } else if (is_struct_with_fields(item)) {
      s.default_.set(key, Default::type_default());
    } else if (is_struct_with(item, FieldsDecl::Kind::Unit)) {
      // The field list of a unit struct has no tokens: this lands on the call site.
      cx.error_spanned_by(item.body.fields, "#[tarvo(default)] can only be used on structs that have fields");
    } else {
      cx.syntax_error(meta.error("#[tarvo(default)] can only be used on structs"));
    }
  } else if (key == symbol::BOUND) {
    return detail::read_bound(cx, meta, s.ser_bound, s.de_bound);
  } else if (key == symbol::UNTAGGED) {
    if (is_enum(item)) {
      s.untagged.set_true(key);
    } else {
      cx.syntax_error(meta.error("#[tarvo(untagged)] can only be used on enums"));
    }
  } else if (key == symbol::TAG) {
    auto lit = get_lit_str(cx, symbol::TAG, meta);
    if (!lit) return std::move(lit.error());
    if (*lit) {
      // Wider than the other enum keys: a struct with named fields may carry a tag too, while
      // tuple and unit structs are refused.
      if (is_enum(item) || is_struct_with(item, FieldsDecl::Kind::Named)) {
        s.internal_tag.set(key, str_lit_value(**lit));
      } else {
        cx.syntax_error(
            meta.error("#[tarvo(tag = \"...\")] can only be used on enums and structs with named fields"));
      }
    }
  } else if (key == symbol::CONTENT) {
    auto lit = get_lit_str(cx, symbol::CONTENT, meta);
    if (!lit) return std::move(lit.error());
    if (*lit) {
      if (is_enum(item)) {
        s.content.set(key, str_lit_value(**lit));
      } else {
        cx.syntax_error(meta.error("#[tarvo(content = \"...\")] can only be used on enums"));
      }
    }
  } else if (key == symbol::FROM || key == symbol::TRY_FROM || key == symbol::INTO) {
    // The final INTO needs no test of its own, because the enclosing condition lets only these
    // three keys in.
    const symbol::Symbol word = key == symbol::FROM ? symbol::FROM : key == symbol::TRY_FROM ? symbol::TRY_FROM
                                                                                              : symbol::INTO;
    // This chain must choose in step with `word` above; if they differed, a type would be parsed
    // under one key and stored under another.
    Attr<TypeNode>& slot = key == symbol::FROM ? s.type_from : key == symbol::TRY_FROM ? s.type_try_from
                                                                                        : s.type_into;
    auto ty = parse_lit_into_ty(cx, word, meta);
    if (!ty) return std::move(ty.error());
    // set_opt takes the optional as it is, so no check for an empty value is needed here.
    slot.set_opt(key, std::move(*ty));
  } else if (key == symbol::REMOTE) {
    auto path = parse_lit_into_path(cx, symbol::REMOTE, meta);
    if (!path) return std::move(path.error());
    if (*path) {
      // `remote = "Self"` names the item itself, raw prefix and all.
      if (is_primitive_path(**path, "Self")) {
        s.remote.set(key, PathNode::from_ident(item.ident));
      } else {
        s.remote.set(key, std::move(**path));
      }
    }
  } else if (key == symbol::FIELD_IDENTIFIER) {
    s.field_identifier.set_true(key);
  } else if (key == symbol::VARIANT_IDENTIFIER) {
    s.variant_identifier.set_true(key);
  } else if (key == symbol::CRATE) {
    auto path = parse_lit_into_path(cx, symbol::CRATE, meta);
    if (!path) return std::move(path.error());
    s.tarvo_path.set_opt(key, std::move(*path));
  } else if (key == symbol::EXPECTING) {
    auto lit = get_lit_str(cx, symbol::EXPECTING, meta);
    if (!lit) return std::move(lit.error());
    if (*lit) s.expecting.set(key, str_lit_value(**lit));
  } else {
    // An unknown key is returned rather than reported through `cx`, and nothing after the key has
    // been read at this point.
    return meta.error(format_text("unknown tarvo container attribute `{}`", {detail::key_text(key)}));
  }
  return std::nullopt;
}

}  // namespace

TagType decide_tag(const ctxt::Ctxt& cx, const InputItem& item, BoolAttr untagged, Attr<std::string> tag,
                   Attr<std::string> content) {
  // All three slots are emptied up front, keeping the tokens of each key so that a conflict can be
  // reported at the very keys that cause it.
  std::optional<TokenSeq> untagged_key = std::move(untagged).get_with_tokens();
  std::optional<std::pair<TokenSeq, std::string>> tag_key = std::move(tag).get_with_tokens();
  std::optional<std::pair<TokenSeq, std::string>> content_key = std::move(content).get_with_tokens();

  // `untagged` tolerates neither of the other two keys. Each key in the conflict gets its own
  // error with the same text.
  if (untagged_key) {
    if (!tag_key && !content_key) return TagType::none();
    if (tag_key && content_key) {
      static constexpr const char* msg = "untagged enum cannot have #[tarvo(tag = \"...\", content = \"...\")]";
      cx.error_spanned_by(*untagged_key, msg);
      cx.error_spanned_by(tag_key->first, msg);
      cx.error_spanned_by(content_key->first, msg);
    } else if (tag_key) {
      static constexpr const char* msg = "enum cannot be both untagged and internally tagged";
      cx.error_spanned_by(*untagged_key, msg);
      cx.error_spanned_by(tag_key->first, msg);
    } else {
      static constexpr const char* msg = "untagged enum cannot have #[tarvo(content = \"...\")]";
      cx.error_spanned_by(*untagged_key, msg);
      cx.error_spanned_by(content_key->first, msg);
    }
    // After a conflict the external form stands in, so the caller still gets a usable TagType and
    // can go on to collect further errors.
    return TagType::external();
  }

  // `tag = "t", content = "c"` gives adjacent("t", "c"). From here on at most one of the two keys
  // is present.
  if (tag_key && content_key) return TagType::adjacent(std::move(tag_key->second), std::move(content_key->second));
  if (content_key) {
    cx.error_spanned_by(content_key->first, "#[tarvo(tag = \"...\", content = \"...\")] must be used together");
    return TagType::external();
  }
  if (!tag_key) return TagType::external();

  // Structs skip this check and go straight to the internal tag.
  if (is_enum(item)) {
    // Only the first offender is reported.
    for (const VariantDecl& variant : item.body.variants.items) {
      // Only unnamed variants with a field count other than one are refused: `A(T)` passes, `A(T,
      // U)` and `A()` do not. Unit and named variants are not looked at further.
      if (variant.fields.kind == FieldsDecl::Kind::Unnamed && variant.fields.fields.size() != 1) {
        cx.error_spanned_by(variant, "#[tarvo(tag = \"...\")] cannot be used with tuple variants");
        break;
      }
    }
  }
  // Reached even when a tuple variant was reported above, so the returned tag alone doesn't show
  // that the enum was acceptable.
  return TagType::internal(std::move(tag_key->second));
}

Identifier decide_identifier(const ctxt::Ctxt& cx, const InputItem& item, BoolAttr field_identifier,
                             BoolAttr variant_identifier) {
  std::optional<TokenSeq> field_key = std::move(field_identifier).get_with_tokens();
  std::optional<TokenSeq> variant_key = std::move(variant_identifier).get_with_tokens();

  // Both keys together are refused before the item kind is looked at, so a struct carrying both
  // gets the conflict errors but not the enum one.
  if (field_key && variant_key) {
    static constexpr const char* msg =
        "#[tarvo(field_identifier)] and #[tarvo(variant_identifier)] cannot both be set";
    cx.error_spanned_by(*field_key, msg);
    cx.error_spanned_by(*variant_key, msg);
    return Identifier::No;
  }
  if (field_key) {
    if (is_enum(item)) return Identifier::Field;
    // The error points at the item's keyword, not at the attribute, since it is the kind of item
    // that doesn't fit.
    cx.error_spanned_by(item.keyword, "#[tarvo(field_identifier)] can only be used on an enum");
  } else if (variant_key) {
    if (is_enum(item)) return Identifier::Variant;
    cx.error_spanned_by(item.keyword, "#[tarvo(variant_identifier)] can only be used on an enum");
  }
  // No covers two cases: neither key was given, or one was given on something other than an enum
  // and has been reported.
  return Identifier::No;
}

// Works in two phases: first the attributes are read into the slots, then the slots are emptied
// into the Container. Cross-checks between keys wait for the second phase, when the order of the
// attributes no longer matters. Errors go to `cx`, and a Container is returned in either case.
Container Container::from_ast(const ctxt::Ctxt& cx, const InputItem& item) {
  ContainerSlots s(cx);
  bool non_exhaustive = false;
  bool is_packed = false;

  for (const AttributeNode& attr : item.attrs) {
    if (!(attr.path == symbol::TARVO)) {
      // Only the bare `#[non_exhaustive]` counts; the same path with arguments is ignored. Other
      // foreign attributes are skipped.
      if (attr.form == AttributeNode::Form::Path && attr.path == symbol::NON_EXHAUSTIVE) non_exhaustive = true;
      continue;
    }
    if (attr.is_empty_list()) continue;
    // The callback captures `s` by reference, so several `#[tarvo(...)]` attributes on one item
    // add to the same slots.
    std::optional<SyntaxError> err = parse_nested_args(
        attr, [&](NestedMetaItem& meta) { return read_container_key(cx, item, s, meta); });
    // The error is reported and the loop moves on, so later attributes are still read.
    if (err) cx.syntax_error(std::move(*err));
  }

  for (const AttributeNode& attr : item.attrs) {
    // The flag is only ever raised: `#[repr(packed)]` followed by `#[repr(C)]` still counts as
    // packed.
    if (attr.path == symbol::REPR && repr_is_packed(attr)) is_packed = true;
  }

  Container c;
  // The raw prefix is removed for the name, so `r#type` becomes `type`. The `remote = "Self"`
  // case, by contrast, uses the identifier unchanged.
  const name::Name source(unraw(item.ident));
  c.name_ = name::MultiName::from_attrs(source, std::move(s.ser_name), std::move(s.de_name));
  c.transparent_ = s.transparent.get();
  c.deny_unknown_fields_ = s.deny_unknown_fields.get();
  // A missing key becomes an explicit Default::none(). The rename rules below do the same with
  // RenameRule::None.
  c.default_ = std::move(s.default_).get().value_or(Default::none());
  c.rename_all_rules_ = RenameAllRules{std::move(s.rename_all_ser_rule).get().value_or(RenameRule::None),
                                       std::move(s.rename_all_de_rule).get().value_or(RenameRule::None)};
  c.rename_all_fields_rules_ =
      RenameAllRules{std::move(s.rename_all_fields_ser_rule).get().value_or(RenameRule::None),
                     std::move(s.rename_all_fields_de_rule).get().value_or(RenameRule::None)};
  // No fallback is filled in for the bounds, so a missing `bound` stays distinguishable from one
  // that was given.
  c.ser_bound_ = std::move(s.ser_bound).get();
  c.de_bound_ = std::move(s.de_bound).get();
  // The three tag slots are moved out here and must not be read afterwards.
  c.tag_ = decide_tag(cx, item, std::move(s.untagged), std::move(s.internal_tag), std::move(s.content));
  c.type_from_ = std::move(s.type_from).get();
  c.type_try_from_ = std::move(s.type_try_from).get();
  c.type_into_ = std::move(s.type_into).get();
  c.remote_ = std::move(s.remote).get();
  c.identifier_ = decide_identifier(cx, item, std::move(s.field_identifier), std::move(s.variant_identifier));
  c.custom_tarvo_path_ = std::move(s.tarvo_path).get();
  c.is_packed_ = is_packed;
  c.expecting_ = std::move(s.expecting).get();
  c.non_exhaustive_ = non_exhaustive;
  return c;
}

}  // namespace tarvo::attr
