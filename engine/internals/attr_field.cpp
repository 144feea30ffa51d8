// The helper attributes of one field, with what it borrows from the input
// and the default of a skipped field.
#include "internals/attr.h"
#include "internals/attr_parse.h"
#include "syntax/text.h"

namespace tarvo::attr {
namespace {

// The slots of one field while its attributes are read.
struct FieldSlots {
  // Both halves of a two-sided key carry the same word, so the two bounds share BOUND, while
  // ser_name, de_name and de_aliases share RENAME. De_aliases keeps that word although `alias`
  // entries land in it too.
  explicit FieldSlots(const ctxt::Ctxt& cx)
      : ser_name(Attr<name::Name>::none(cx, symbol::RENAME)),
        de_name(Attr<name::Name>::none(cx, symbol::RENAME)),
        de_aliases(VecAttr<name::Name>::none(cx, symbol::RENAME)),
        skip_serializing(BoolAttr::none(cx, symbol::SKIP_SERIALIZING)),
        skip_deserializing(BoolAttr::none(cx, symbol::SKIP_DESERIALIZING)),
        skip_serializing_if(Attr<PathExprNode>::none(cx, symbol::SKIP_SERIALIZING_IF)),
        default_(Attr<Default>::none(cx, symbol::DEFAULT)),
        serialize_with(Attr<PathExprNode>::none(cx, symbol::SERIALIZE_WITH)),
        deserialize_with(Attr<PathExprNode>::none(cx, symbol::DESERIALIZE_WITH)),
        ser_bound(Attr<std::vector<WherePredicateNode>>::none(cx, symbol::BOUND)),
        de_bound(Attr<std::vector<WherePredicateNode>>::none(cx, symbol::BOUND)),
        borrowed_lifetimes(Attr<LifetimeSet>::none(cx, symbol::BORROW)),
        getter(Attr<PathExprNode>::none(cx, symbol::GETTER)),
        flatten(BoolAttr::none(cx, symbol::FLATTEN)) {}

  Attr<name::Name> ser_name;
  Attr<name::Name> de_name;
  VecAttr<name::Name> de_aliases;
  BoolAttr skip_serializing;
  BoolAttr skip_deserializing;
  Attr<PathExprNode> skip_serializing_if;
  // Stays unset unless `default` is given or from_ast fills it for a skipped field. From_ast turns
  // an unset slot into Default::none().
  Attr<Default> default_;
  Attr<PathExprNode> serialize_with;
  Attr<PathExprNode> deserialize_with;
  Attr<std::vector<WherePredicateNode>> ser_bound;
  Attr<std::vector<WherePredicateNode>> de_bound;
  // Has two sources, the `borrow` of the enclosing variant and the field's own. From_ast writes
  // the variant's first.
  Attr<LifetimeSet> borrowed_lifetimes;
  Attr<PathExprNode> getter;
  BoolAttr flatten;
};

// Reports every explicitly borrowed lifetime the field's type does not have.
void check_lifetimes_exist(const ctxt::Ctxt& cx, const name::Name& name, const FieldDecl& field,
                           const LifetimeSet& wanted, const LifetimeSet& available) {
  // This reports and filters nothing, so callers still store the wanted set whole. With `borrow =
  // "'a + 'b"` on a `Cow<'a, str>` field, one error is recorded for 'b and the stored set holds
  // both lifetimes.
  for (const LifetimeNode& lifetime : wanted) {
    if (!available.contains(lifetime)) {
      cx.error_spanned_by(field, format_text("field `{}` does not have lifetime {}", {name.value, lifetime.text()}));
    }
  }
}

// One entry of a field's `#[tarvo(...)]` list.
std::optional<SyntaxError> read_field_key(const ctxt::Ctxt& cx, const name::Name& source, const FieldDecl& field,
                                          FieldSlots& s, NestedMetaItem& meta) {
  const PathNode& key = meta.path();

  if (key == symbol::RENAME) {
    return detail::read_multiple_renames(cx, meta, s.ser_name, s.de_name, s.de_aliases);
  } else if (key == symbol::ALIAS) {
    return detail::read_alias(cx, meta, s.de_aliases);
  } else if (key == symbol::DEFAULT) {
    // The peek separates `default = "path"` from the bare word without consuming input. The bare
    // word selects the type's own default.
    if (meta.input().peek_punct('=')) {
      auto path = parse_lit_into_expr_path(cx, symbol::DEFAULT, meta);
      if (!path) return std::move(path.error());
      // An empty optional means the value was rejected and its error is already in cx. The slot
      // then stays unset and the list goes on, whereas the error returned above ends the list.
      if (*path) s.default_.set(key, Default::path(std::move(**path)));
    } else {
      s.default_.set(key, Default::type_default());
    }
  } else if (key == symbol::SKIP_SERIALIZING) {
    s.skip_serializing.set_true(key);
  } else if (key == symbol::SKIP_DESERIALIZING) {
    s.skip_deserializing.set_true(key);
  } else if (key == symbol::SKIP) {
    // `skip` writes the same two slots as the separate keys, so later code cannot tell which
    // spelling was used.
    s.skip_serializing.set_true(key);
    s.skip_deserializing.set_true(key);
  } else if (key == symbol::SKIP_SERIALIZING_IF) {
    return detail::read_expr_path(cx, symbol::SKIP_SERIALIZING_IF, meta, s.skip_serializing_if);
  } else if (key == symbol::SERIALIZE_WITH) {
    return detail::read_expr_path(cx, symbol::SERIALIZE_WITH, meta, s.serialize_with);
  } else if (key == symbol::DESERIALIZE_WITH) {
    return detail::read_expr_path(cx, symbol::DESERIALIZE_WITH, meta, s.deserialize_with);
  } else if (key == symbol::WITH) {
    return detail::read_with(cx, meta, s.serialize_with, s.deserialize_with);
  } else if (key == symbol::BOUND) {
    return detail::read_bound(cx, meta, s.ser_bound, s.de_bound);
  } else if (key == symbol::BORROW) {
    if (meta.input().peek_punct('=')) {
      auto wanted = parse_lit_into_lifetimes(cx, meta);
      if (!wanted) return std::move(wanted.error());
      if (std::optional<LifetimeSet> available = borrowable_lifetimes(cx, source, field)) {
        // The check has to run before the next line, which moves the wanted set away. If the type
        // has no lifetimes, borrowable_lifetimes has recorded that and the slot stays unset.
        check_lifetimes_exist(cx, source, field, *wanted, *available);
        s.borrowed_lifetimes.set(key, std::move(*wanted));
      }
    } else if (std::optional<LifetimeSet> available = borrowable_lifetimes(cx, source, field)) {
      // A bare `borrow` takes each lifetime that collect_lifetimes finds in the type, so there is
      // no wanted set to check.
      s.borrowed_lifetimes.set(key, std::move(*available));
    }
  } else if (key == symbol::GETTER) {
    return detail::read_expr_path(cx, symbol::GETTER, meta, s.getter);
  } else if (key == symbol::FLATTEN) {
    s.flatten.set_true(key);
  } else {
    // An unknown key ends the current list, so entries after it in the same parentheses are not
    // read. Slots filled before it keep their values.
    return meta.error(format_text("unknown tarvo field attribute `{}`", {detail::key_text(key)}));
  }
  // Reaching here means the list may continue, even if a rejected value was recorded in cx on the
  // way.
  return std::nullopt;
}

// `_tarvo::#private::de::#function`, the private element as given, the
// rest at the call site.
PathExprNode private_de_path(const IdentToken& private_ident, std::string_view function) {
  const SourceSpan call_site = SourceSpan::call_site();
  PathExprNode path;
  path.path = PathNode::from_ident(IdentToken("_tarvo", call_site));
  path.path.push_segment(private_ident, call_site);
  path.path.push_segment(IdentToken("de", call_site), call_site);
  path.path.push_segment(IdentToken(std::string(function), call_site), call_site);
  return path;
}

}  // namespace

// Works in four steps whose order matters: the variant's `borrow`, the field's own attributes, the
// values derived from them, and the move of the slots into the Field. Problems go to cx, so a
// Field comes back even for bad input.
Field Field::from_ast(const ctxt::Ctxt& cx, uint32_t index, const FieldDecl& field, const Variant* variant,
                      const Default& container_default, const IdentToken& private_ident) {
  FieldSlots s(cx);
  // A raw identifier loses its prefix, so `r#type` is named `type`. A tuple field has no
  // identifier and is named by its position, so index 0 gives `0`.
  const name::Name source = field.ident ? name::Name(unraw(*field.ident))
                                        : name::Name(std::to_string(index), SourceSpan::call_site());

  // `borrow` on a newtype variant applies to its one field; keyed by the
  // variant's key, so a `borrow` on the field itself is a duplicate.
  if (variant && variant->borrow_) {
    const BorrowAttribute& borrow = *variant->borrow_;
    if (std::optional<LifetimeSet> available = borrowable_lifetimes(cx, source, field)) {
      if (borrow.lifetimes) {
        check_lifetimes_exist(cx, source, field, *borrow.lifetimes, *available);
        // Copied, because the variant is const and keeps its own set. The local `available` in the
        // other branch can be moved.
        s.borrowed_lifetimes.set(borrow.path, *borrow.lifetimes);
      } else {
        s.borrowed_lifetimes.set(borrow.path, std::move(*available));
      }
    }
  }

  // The same slots serve each `#[tarvo(...)]` list on the field, so keys spread over several
  // attributes add up as if written in one.
  detail::read_tarvo_lists(cx, field.attrs,
                           [&](NestedMetaItem& meta) { return read_field_key(cx, source, field, s, meta); });

  // Without a container default a skipped field needs a value of its own.
  if (container_default.is_none() && s.skip_deserializing.get()) s.default_.set_if_none(Default::type_default());

  // A missing `borrow` and one whose value was rejected both end as the empty set here, so both go
  // on to the implicit borrowing test below.
  LifetimeSet borrowed = std::move(s.borrowed_lifetimes).get().value_or(LifetimeSet());
  if (!borrowed.empty()) {
    // A Cow gets a borrowing function only when `borrow` was asked for. Using set_if_none leaves a
    // function given through `deserialize_with` or `with` in place.
    if (is_cow(field.type, is_str)) {
      s.deserialize_with.set_if_none(private_de_path(private_ident, "borrow_cow_str"));
    } else if (is_cow(field.type, is_slice_u8)) {
      s.deserialize_with.set_if_none(private_de_path(private_ident, "borrow_cow_bytes"));
    }
  } else if (is_implicitly_borrowed(field.type)) {
    // No attribute is needed for shapes such as `&'a str` or `Option<&'a [u8]>`; their lifetimes
    // come straight from the type. A `&str` with no written lifetime adds nothing.
    collect_lifetimes(field.type, borrowed);
  }

  Field f;
  // `source` is the name for a side that has no rename. The slots are moved from here on, so none
  // of them may be read again after its line.
  f.name_ = name::MultiName::from_attrs(source, std::move(s.ser_name), std::move(s.de_name), std::move(s.de_aliases));
  f.skip_serializing_ = s.skip_serializing.get();
  f.skip_deserializing_ = s.skip_deserializing.get();
  f.skip_serializing_if_ = std::move(s.skip_serializing_if).get();
  f.default_ = std::move(s.default_).get().value_or(Default::none());
  f.serialize_with_ = std::move(s.serialize_with).get();
  f.deserialize_with_ = std::move(s.deserialize_with).get();
  f.ser_bound_ = std::move(s.ser_bound).get();
  f.de_bound_ = std::move(s.de_bound).get();
  f.borrowed_lifetimes_ = std::move(borrowed);
  f.getter_ = std::move(s.getter).get();
  f.flatten_ = s.flatten.get();
  // No field key sets this flag, so a field starts out as not transparent.
  f.transparent_ = false;
  return f;
}

// Passes the field form of the rule conversion to the shared helper, which leaves explicitly
// renamed sides alone and then adds the deserialize name to the aliases.
void Field::rename_by_rules(RenameAllRules rules) {
  detail::rename_names_by_rules(name_, rules, &case_::RenameRule::apply_to_field);
}

}  // namespace tarvo::attr
