/*
 * Rejects containers whose attributes contradict each other or do not fit the shape of the type
 * they sit on. check() passes one model through a fixed series of independent checks, which share
 * nothing but that model and the collector cx. Problems are recorded in cx and never returned, so
 * the caller must look there afterwards. The model is only read, except that check_transparent
 * marks the field it selects. That selection is also the one place where the derive direction
 * matters.
 */
#include "internals/check.h"

#include "internals/mod.h"
#include "syntax/text.h"

namespace tarvo::check {
namespace {

bool has_arguments(const PathArguments& args) {
  // An empty `<>` counts: it still declares arguments on the remote path.
  return args.kind != PathArguments::Kind::None;
}

}  // namespace

// The order of the calls is the order in which messages are recorded. No check may assume that an
// earlier one passed, since nothing stops the series after an error.
void check(const ctxt::Ctxt& cx, ast::Container& cont, Derive derive) {
  check_default_on_tuple(cx, cont);
  check_remote_generic(cx, cont);
  check_getter(cx, cont);
  check_flatten(cx, cont);
  check_identifier(cx, cont);
  check_variant_skip_attrs(cx, cont);
  check_internal_tag_field_name_conflict(cx, cont);
  check_adjacent_tag_conflict(cx, cont);
  check_transparent(cx, cont, derive);
  check_from_and_try_from(cx, cont);
}

// A tuple struct is deserialized from a sequence, so once one field falls
// back to a default every later field must too: a shorter sequence can only
// leave out a tail.
void check_default_on_tuple(const ctxt::Ctxt& cx, const ast::Container& cont) {
  // A default on the container itself covers all missing fields, so the position of field defaults
  // no longer matters.
  if (!cont.attrs.default_value().is_none()) return;
  if (!cont.data.is_struct() || cont.data.style != ast::Style::Tuple) return;
  std::optional<size_t> first_default;
  for (size_t i = 0; i < cont.data.fields.size(); ++i) {
    const ast::Field& field = cont.data.fields[i];
    // A skipped field takes no element of the sequence, so it neither starts the run of defaults
    // nor breaks it.
    if (field.attrs.skip_deserializing()) continue;
    if (!first_default) {
      if (!field.attrs.default_value().is_none()) first_default = i;
      continue;
    }
    // first_default stays at the first hit. With four fields and a default on field 1 only, fields
    // 2 and 3 are both reported, and both messages name field 1.
    if (field.attrs.default_value().is_none()) {
      cx.error_spanned_by(*field.ty, format_text("field must have #[tarvo(default)] because previous field {} has "
                                                 "#[tarvo(default)]",
                                                 {std::to_string(*first_default)}));
    }
  }
}

void check_remote_generic(const ctxt::Ctxt& cx, const ast::Container& cont) {
  const PathNode* remote = cont.attrs.remote();
  // Arguments are refused only if the container declares parameters itself. With a parameter `T`,
  // the remote path `a::B<T>` is reported; without parameters, `a::B<u8>` passes. Only the last
  // segment is examined, and the emptiness test keeps back() valid.
  if (remote == nullptr || !cont.generics->has_params() || remote->segments.empty()) return;
  if (has_arguments(remote->segments.items.back().args)) {
    cx.error_spanned_by(*remote, "remove generic parameters from this path");
  }
}

void check_getter(const ctxt::Ctxt& cx, const ast::Container& cont) {
  if (!cont.data.has_getter()) return;
  // The enum case comes first, so an enum that also lacks `remote` gets one message, not two.
  if (cont.data.is_enum()) {
    cx.error_spanned_by(*cont.parsed, "#[tarvo(getter = \"...\")] is not allowed in an enum");
  } else if (cont.attrs.remote() == nullptr) {
    cx.error_spanned_by(*cont.parsed,
                        "#[tarvo(getter = \"...\")] can only be used in structs that have #[tarvo(remote = \"...\")]");
  }
}

void check_flatten(const ctxt::Ctxt& cx, const ast::Container& cont) {
  if (cont.data.is_struct()) {
    for (const ast::Field& field : cont.data.fields) check_flatten_field(cx, cont.data.style, field);
  } else {
    for (const ast::Variant& variant : cont.data.variants) {
      // Within an enum the style of the variant decides, not that of the container, so a tuple
      // variant is reported with the same wording as a tuple struct.
      for (const ast::Field& field : variant.fields) check_flatten_field(cx, variant.style, field);
    }
  }
}

void check_flatten_field(const ctxt::Ctxt& cx, ast::Style style, const ast::Field& field) {
  if (!field.attrs.flatten()) return;
  switch (style) {
    case ast::Style::Tuple:
      cx.error_spanned_by(*field.parsed, "#[tarvo(flatten)] cannot be used on tuple structs");
      break;
    case ast::Style::Newtype:
      cx.error_spanned_by(*field.parsed, "#[tarvo(flatten)] cannot be used on newtype structs");
      break;
    // Named fields may be flattened, and a unit has no fields to reach this point.
    case ast::Style::Struct:
    case ast::Style::Unit:
      break;
  }
}

void check_identifier(const ctxt::Ctxt& cx, const ast::Container& cont) {
  if (!cont.data.is_enum()) return;
  const attr::Identifier kind = cont.attrs.identifier();
  const bool untagged = cont.attrs.tag().kind == attr::TagType::None;
  const auto& variants = cont.data.variants;
  for (size_t i = 0; i < variants.size(); ++i) {
    const ast::Variant& variant = variants[i];
    const bool last = i + 1 == variants.size();
    const bool unit = variant.style == ast::Style::Unit;
    auto report = [&](std::string message) { cx.error_spanned_by(*variant.parsed, std::move(message)); };

    // The tests run from the enum down to the variant, so at most one message comes out per
    // variant. A field identifier may use `other`, provided the variant is a unit and the last
    // one.
    if (variant.attrs.other()) {
      if (kind == attr::Identifier::Variant) {
        report("#[tarvo(other)] may not be used on a variant identifier");
      } else if (kind == attr::Identifier::No && untagged) {
        report("#[tarvo(other)] cannot appear on untagged enum");
      } else if (unit) {
        if (!last) report("#[tarvo(other)] must be on the last variant");
      } else {
        report("#[tarvo(other)] must be on a unit variant");
      }
      // A variant marked `other` has been judged in full above. Falling through would report a
      // newtype one in a field identifier a second time.
      continue;
    }
    // Ordinary enums may hold variants of any style, and unit variants suit both kinds of
    // identifier.
    if (kind == attr::Identifier::No || unit) continue;
    if (kind == attr::Identifier::Field) {
      if (variant.style == ast::Style::Newtype) {
        // The catch-all of a field identifier takes the unknown name itself.
        if (!last) report(format_text("`{}` must be the last variant", {variant.ident.text}));
      } else {
        report("#[tarvo(field_identifier)] may only contain unit variants");
      }
    } else {
      report("#[tarvo(variant_identifier)] may only contain unit variants");
    }
  }
}

void check_variant_skip_attrs(const ctxt::Ctxt& cx, const ast::Container& cont) {
  if (!cont.data.is_enum()) return;
  for (const ast::Variant& variant : cont.data.variants) {
    const std::string& name = variant.ident.text;
    auto report = [&](std::string message) { cx.error_spanned_by(*variant.parsed, std::move(message)); };
    // The two directions are checked separately, so a variant with both function paths and both
    // skip flags is reported once for each.
    if (variant.attrs.serialize_with() != nullptr) {
      if (variant.attrs.skip_serializing()) {
        report(format_text("variant `{}` cannot have both #[tarvo(serialize_with)] and #[tarvo(skip_serializing)]",
                           {name}));
      }
      for (const ast::Field& field : variant.fields) {
        const std::string member = member_message(field.member);
        if (field.attrs.skip_serializing()) {
          report(format_text("variant `{}` cannot have both #[tarvo(serialize_with)] and a field {} marked with "
                             "#[tarvo(skip_serializing)]",
                             {name, member}));
        }
        // Tested independently of the skip above, so one field can yield two messages. The
        // deserialize block has no such conditional attribute to test.
        if (field.attrs.skip_serializing_if() != nullptr) {
          report(format_text("variant `{}` cannot have both #[tarvo(serialize_with)] and a field {} marked with "
                             "#[tarvo(skip_serializing_if)]",
                             {name, member}));
        }
      }
    }
    if (variant.attrs.deserialize_with() != nullptr) {
      if (variant.attrs.skip_deserializing()) {
        report(format_text(
            "variant `{}` cannot have both #[tarvo(deserialize_with)] and #[tarvo(skip_deserializing)]", {name}));
      }
      for (const ast::Field& field : variant.fields) {
        if (field.attrs.skip_deserializing()) {
          report(format_text("variant `{}` cannot have both #[tarvo(deserialize_with)] and a field {} marked with "
                             "#[tarvo(skip_deserializing)]",
                             {name, member_message(field.member)}));
        }
      }
    }
  }
}

void check_internal_tag_field_name_conflict(const ctxt::Ctxt& cx, const ast::Container& cont) {
  if (!cont.data.is_enum()) return;
  const attr::TagType& tag = cont.attrs.tag();
  if (tag.kind != attr::TagType::Internal) return;
  const std::string& tag_text = tag.tag;
  for (const ast::Variant& variant : cont.data.variants) {
    // Only the named fields of a struct variant can share a key with the tag, and a variant that
    // is itself untagged is exempt.
    if (variant.style != ast::Style::Struct || variant.attrs.untagged()) continue;
    for (const ast::Field& field : variant.fields) {
      bool conflict = false;
      // A name counts only in a direction that is in use, so a skip on the field or on the whole
      // variant removes it. With the tag `type`, a field `kind` renamed to `type` for serializing
      // conflicts unless serializing is skipped.
      if (!field.attrs.skip_serializing() && !variant.attrs.skip_serializing()) {
        conflict = field.attrs.name().serialize_name().value == tag_text;
      }
      if (!conflict && !field.attrs.skip_deserializing() && !variant.attrs.skip_deserializing()) {
        for (const name::Name& alias : field.attrs.aliases()) {
          if (alias.value == tag_text) {
            conflict = true;
            break;
          }
        }
      }
      if (conflict) {
        cx.error_spanned_by(*cont.parsed, format_text("variant field name `{}` conflicts with internal tag", {tag_text}));
        // One report is enough for the container, since the message names just the tag and would
        // be the same for further fields.
        return;
      }
    }
  }
}

void check_adjacent_tag_conflict(const ctxt::Ctxt& cx, const ast::Container& cont) {
  const attr::TagType& tag = cont.attrs.tag();
  // The kind is tested first because the comparison concerns only enums that keep tag and content
  // under two keys, such as `t` and `c`.
  if (tag.kind == attr::TagType::Adjacent && tag.tag == tag.content) {
    cx.error_spanned_by(*cont.parsed,
                        format_text("enum tags `{}` for type and content conflict with each other", {tag.tag}));
  }
}

void check_transparent(const ctxt::Ctxt& cx, ast::Container& cont, Derive derive) {
  if (!cont.attrs.transparent()) return;
  const InputItem& item = *cont.parsed;
  // These three conflicts do not end the check, so they can be reported together and along with a
  // problem in the fields.
  if (cont.attrs.type_from() != nullptr) {
    cx.error_spanned_by(item, "#[tarvo(transparent)] is not allowed with #[tarvo(from = \"...\")]");
  }
  if (cont.attrs.type_try_from() != nullptr) {
    cx.error_spanned_by(item, "#[tarvo(transparent)] is not allowed with #[tarvo(try_from = \"...\")]");
  }
  if (cont.attrs.type_into() != nullptr) {
    cx.error_spanned_by(item, "#[tarvo(transparent)] is not allowed with #[tarvo(into = \"...\")]");
  }
  // Without a plain list of fields there is nothing to select from, so the check ends here.
  if (cont.data.is_enum()) {
    cx.error_spanned_by(item, "#[tarvo(transparent)] is not allowed on an enum");
    return;
  }
  if (cont.data.style == ast::Style::Unit) {
    cx.error_spanned_by(item, "#[tarvo(transparent)] is not allowed on a unit struct");
    return;
  }
  // Points into cont.data.fields, which must not grow or shrink until the mark is set.
  ast::Field* candidate = nullptr;
  for (ast::Field& field : cont.data.fields) {
    if (!allow_transparent(field, derive)) continue;
    if (candidate != nullptr) {
      cx.error_spanned_by(item, "#[tarvo(transparent)] requires struct to have at most one transparent field");
      // Leaving here means that no field is marked, not even the first candidate.
      return;
    }
    candidate = &field;
  }
  if (candidate != nullptr) {
    candidate->attrs.mark_transparent();
  } else if (derive == Derive::Serialize) {
    cx.error_spanned_by(item, "#[tarvo(transparent)] requires at least one field that is not skipped");
  } else {
    cx.error_spanned_by(item, "#[tarvo(transparent)] requires at least one field that is neither skipped nor has a "
                              "default");
  }
}

void check_from_and_try_from(const ctxt::Ctxt& cx, const ast::Container& cont) {
  // Independent of check_transparent: a transparent container with both attributes gets two
  // messages there and a third here.
  if (cont.attrs.type_from() != nullptr && cont.attrs.type_try_from() != nullptr) {
    cx.error_spanned_by(*cont.parsed,
                        "#[tarvo(from = \"...\")] and #[tarvo(try_from = \"...\")] conflict with each other");
  }
}

bool allow_transparent(const ast::Field& field, Derive derive) {
  // A marker field carries no data, so it never stands for the container.
  if (const auto* path = ungroup(*field.ty).as<TypePathNode>()) {
    // Only the last segment is compared, so `std::marker::PhantomData<T>` and `PhantomData<T>` are
    // both recognised. The match is by name alone, without resolving the type.
    const auto& segments = path->path.segments.items;
    if (!segments.empty() && segments.back().ident.text == "PhantomData") return false;
  }
  // The answer depends on the direction. For a struct with a plain field and a defaulted one,
  // deserializing finds a single candidate, while serializing finds two and is refused.
  if (derive == Derive::Serialize) return !field.attrs.skip_serializing();
  return !field.attrs.skip_deserializing() && field.attrs.default_value().is_none();
}

std::string member_message(const MemberNode& member) {
  // Appended piece by piece: g++ 12 at -O3 misreads `"`" + text + "`"` as an
  // overlapping copy (-Wrestrict).
  std::string out;
  if (const IdentToken* name = member.name()) {
    out.push_back('`');
    out.append(name->text);
    out.push_back('`');
  } else {
    out.push_back('#');
    out.append(std::to_string(member.index()));
  }
  return out;
}

}  // namespace tarvo::check
