// The value readers behind every helper-attribute key, and the pieces the
// three key handlers share.
#include <algorithm>

#include "internals/attr.h"
#include "internals/attr_parse.h"
#include "syntax/text.h"

namespace tarvo::attr {

std::string duplicate_message(symbol::Symbol name) {
  return format_text("duplicate tarvo attribute `{}`", {name});
}

// The new identifier keeps the old span, so messages about it still point at the source text.
IdentToken unraw(const IdentToken& ident) { return IdentToken(std::string(ident.unraw_text()), ident.span); }

namespace {

// Raw strings count like ordinary ones, so `r"x"` and `"x"` are both accepted. Other literal kinds
// are turned down by get_lit_str2.
bool is_string_literal(const LiteralToken& lit) {
  const LiteralKind kind = lit.kind();
  return kind == LiteralKind::Str || kind == LiteralKind::RawStr;
}

// `parse_lit_into_where` in the shape of a side reader: every successful
// read inserts a list, an empty one included, so a rejected `bound` value
// still counts as given.
Result<std::optional<std::vector<WherePredicateNode>>> where_side(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                                  symbol::Symbol item_name, NestedMetaItem& meta) {
  Result<std::vector<WherePredicateNode>> predicates = parse_lit_into_where(cx, attr_name, item_name, meta);
  if (!predicates) return std::move(predicates.error());
  return std::optional<std::vector<WherePredicateNode>>(std::move(*predicates));
}

}  // namespace

// Fails in two ways that the readers built on it pass along. Input that cannot be parsed as an
// expression returns an error, which ends the list. A valid expression that is not a string, such
// as `rename = 5`, is recorded in cx and gives an empty optional, so the entries after it are
// still read.
Result<std::optional<StrLitNode>> get_lit_str2(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                               symbol::Symbol item_name, NestedMetaItem& meta) {
  Result<ParseStream*> input = meta.value();
  if (!input) return std::move(input.error());
  Result<ExprNode> expr = (*input)->parse_expr();
  if (!expr) return std::move(expr.error());

  // A value produced by a macro arrives wrapped in invisible groups.
  const ExprNode* inner = &*expr;
  while (const ExprGroup* group = inner->as<ExprGroup>()) inner = group->inner.get();

  if (const ExprLit* lit = inner->as<ExprLit>(); lit && is_string_literal(lit->lit)) {
    StrLitNode node{lit->lit};
    // A suffix is recorded as an error, yet the literal is still returned, so the rest of the
    // processing sees the key as given.
    if (!node.suffix().empty()) {
      cx.error_spanned_by(node, format_text("unexpected suffix `{}` on string literal", {node.suffix()}));
    }
    return std::optional<StrLitNode>(std::move(node));
  }
  // The error covers the whole expression, not the unwrapped one. The two names differ in the
  // nested form: `rename(serialize = 5)` is reported as a rename attribute expecting `serialize =
  // "..."`.
  cx.error_spanned_by(*expr, format_text("expected tarvo {} attribute to be a string: `{} = \"...\"`",
                                         {attr_name, item_name}));
  return std::optional<StrLitNode>();
}

// For keys with one value, where the attribute name is also the word before the `=`.
Result<std::optional<StrLitNode>> get_lit_str(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                              NestedMetaItem& meta) {
  return get_lit_str2(cx, attr_name, attr_name, meta);
}

// Reads `key = value` into both sides, or `key(serialize = ..., deserialize = ...)` into the side
// each entry names. `reader` turns one value into a T. Both entries are optional and may repeat;
// callers decide what repetition means.
template <class T>
Result<SidePair<VecAttr<T>>> get_ser_and_de(const ctxt::Ctxt& cx, symbol::Symbol attr_name, NestedMetaItem& meta,
                                         SideReader<T> reader) {
  // Each side collects a list, so that callers can either insist on one value or keep several, as
  // get_multiple_renames does for deserialize.
  SidePair<VecAttr<T>> sides{VecAttr<T>::none(cx, attr_name), VecAttr<T>::none(cx, attr_name)};

  // Both peeks go through one probe, which also supplies the error when neither form follows the
  // key.
  LookaheadProbe probe(meta.input());
  if (probe.peek_punct('=')) {
    Result<std::optional<T>> value = reader(cx, attr_name, attr_name, meta);
    if (!value) return std::move(value.error());
    // An empty value was already recorded by the reader, so both sides stay empty and the call
    // still succeeds.
    if (*value) {
      // The copy must come before the move on the next line; swapped, the serialize side would
      // receive a moved-from value.
      sides.ser.insert(meta.path(), **value);
      sides.de.insert(meta.path(), std::move(**value));
    }
  } else if (probe.peek_group(GroupDelimiter::Parenthesis)) {
    std::optional<SyntaxError> err = meta.parse_nested([&](NestedMetaItem& nested) -> std::optional<SyntaxError> {
      const bool is_ser = nested.path() == symbol::SERIALIZE;
      // A nested key other than the two sides ends the whole attribute with an error.
      if (!is_ser && !(nested.path() == symbol::DESERIALIZE)) {
        return nested.error(format_text("malformed {} attribute, expected `{}(serialize = ..., deserialize = ...)`",
                                        {attr_name, attr_name}));
      }
      Result<std::optional<T>> value =
          reader(cx, attr_name, is_ser ? symbol::SERIALIZE : symbol::DESERIALIZE, nested);
      if (!value) return std::move(value.error());
      // The value is filed under the nested `serialize` or `deserialize` path, while the `=` form
      // files it under the outer key.
      if (*value) (is_ser ? sides.ser : sides.de).insert(nested.path(), std::move(**value));
      return std::nullopt;
    });
    // An error in one nested entry discards the sides collected so far.
    if (err) return std::move(*err);
  } else {
    return probe.error();
  }
  return sides;
}

// The template body lives in this source file, so other files can link only against the
// instantiations listed here. A reader for a new T needs its own line.
template Result<SidePair<VecAttr<StrLitNode>>> get_ser_and_de<StrLitNode>(const ctxt::Ctxt&, symbol::Symbol,
                                                                       NestedMetaItem&, SideReader<StrLitNode>);
template Result<SidePair<VecAttr<std::vector<WherePredicateNode>>>> get_ser_and_de<std::vector<WherePredicateNode>>(
    const ctxt::Ctxt&, symbol::Symbol, NestedMetaItem&, SideReader<std::vector<WherePredicateNode>>);

Result<SidePair<std::optional<StrLitNode>>> get_renames(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                     NestedMetaItem& meta) {
  Result<SidePair<VecAttr<StrLitNode>>> sides = get_ser_and_de<StrLitNode>(cx, attr_name, meta, &get_lit_str2);
  if (!sides) return std::move(sides.error());
  // Each side is reduced to one literal on its own, so one `serialize` and one `deserialize` entry
  // do not clash.
  std::optional<StrLitNode> ser = std::move(sides->ser).at_most_one();
  std::optional<StrLitNode> de = std::move(sides->de).at_most_one();
  return SidePair<std::optional<StrLitNode>>{std::move(ser), std::move(de)};
}

Result<SidePair<std::optional<StrLitNode>, std::vector<StrLitNode>>> get_multiple_renames(const ctxt::Ctxt& cx,
                                                                                       NestedMetaItem& meta) {
  Result<SidePair<VecAttr<StrLitNode>>> sides = get_ser_and_de<StrLitNode>(cx, symbol::RENAME, meta, &get_lit_str2);
  if (!sides) return std::move(sides.error());
  std::optional<StrLitNode> ser = std::move(sides->ser).at_most_one();
  // The deserialize side keeps its full list. `rename(deserialize = "a", deserialize = "b")`
  // yields both literals, while serialize is reduced to one.
  return SidePair<std::optional<StrLitNode>, std::vector<StrLitNode>>{std::move(ser), std::move(sides->de).get()};
}

Result<SidePair<std::optional<std::vector<WherePredicateNode>>>> get_where_predicates(const ctxt::Ctxt& cx,
                                                                                   NestedMetaItem& meta) {
  using Predicates = std::vector<WherePredicateNode>;
  // Uses where_side, not parse_lit_into_where directly, because get_ser_and_de expects a reader
  // that returns an optional.
  Result<SidePair<VecAttr<Predicates>>> sides = get_ser_and_de<Predicates>(cx, symbol::BOUND, meta, &where_side);
  if (!sides) return std::move(sides.error());
  std::optional<Predicates> ser = std::move(sides->ser).at_most_one();
  std::optional<Predicates> de = std::move(sides->de).at_most_one();
  return SidePair<std::optional<Predicates>>{std::move(ser), std::move(de)};
}

Result<std::vector<WherePredicateNode>> parse_lit_into_where(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                             symbol::Symbol item_name, NestedMetaItem& meta) {
  Result<std::optional<StrLitNode>> lit = get_lit_str2(cx, attr_name, item_name, meta);
  if (!lit) return std::move(lit.error());
  // The literal was rejected and recorded by get_lit_str2, so an empty list is returned without a
  // second message.
  if (!*lit) return std::vector<WherePredicateNode>();
  Result<std::vector<WherePredicateNode>> predicates = parse_str_lit_as_where_predicates(**lit);
  if (predicates) return std::move(*predicates);
  // The parser's own error is shown at the literal, unlike the path and type readers, which write
  // their own message.
  cx.error_spanned_by(**lit, predicates.error());
  return std::vector<WherePredicateNode>();
}

namespace {

// The string value of `attr_name` parsed with `parse`. A value that does not
// parse is recorded at its literal with the message `failure` makes of it,
// and gives nothing.
template <class T, class Failure>
Result<std::optional<T>> parse_lit_into_value(const ctxt::Ctxt& cx, symbol::Symbol attr_name, NestedMetaItem& meta,
                                              Result<T> (*parse)(const StrLitNode&), Failure failure) {
  Result<std::optional<StrLitNode>> lit = get_lit_str(cx, attr_name, meta);
  if (!lit) return std::move(lit.error());
  // The missing string is already in cx; returning here avoids reporting the same value twice.
  if (!*lit) return std::optional<T>();
  Result<T> value = parse(**lit);
  if (value) return std::optional<T>(std::move(*value));
  // The parser's error is dropped in favour of the text from `failure`. The result is still a
  // success, so the list goes on.
  cx.error_spanned_by(**lit, failure(**lit));
  return std::optional<T>();
}

std::string path_failure(const StrLitNode& lit) {
  return format_text("failed to parse path: {:?}", {str_lit_value(lit)});
}

}  // namespace

Result<std::optional<TypeNode>> parse_lit_into_ty(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                  NestedMetaItem& meta) {
  // The lambda holds attr_name by reference, which is fine because it is called before this
  // function returns.
  return parse_lit_into_value(cx, attr_name, meta, &parse_str_lit_as_type, [&](const StrLitNode& lit) {
    return format_text("failed to parse type: {} = {:?}", {attr_name, str_lit_value(lit)});
  });
}

Result<std::optional<PathNode>> parse_lit_into_path(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                    NestedMetaItem& meta) {
  return parse_lit_into_value(cx, attr_name, meta, &parse_str_lit_as_path, &path_failure);
}

Result<std::optional<PathExprNode>> parse_lit_into_expr_path(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                             NestedMetaItem& meta) {
  return parse_lit_into_value(cx, attr_name, meta, &parse_str_lit_as_expr_path, &path_failure);
}

// Returns an error only when no literal could be read at all. Each other problem is recorded in
// cx, and the result may then be an empty set, which Field::from_ast treats as nothing borrowed.
Result<LifetimeSet> parse_lit_into_lifetimes(const ctxt::Ctxt& cx, NestedMetaItem& meta) {
  Result<std::optional<StrLitNode>> lit = get_lit_str(cx, symbol::BORROW, meta);
  if (!lit) return std::move(lit.error());
  if (!*lit) return LifetimeSet();
  const StrLitNode& literal = **lit;

  // `'a + 'b`, a trailing `+` allowed.
  Result<LifetimeSet> set = parse_str_lit_with<LifetimeSet>(literal, [&](ParseStream& input) -> Result<LifetimeSet> {
    LifetimeSet lifetimes;
    // For `'a + 'b` the first pass reads 'a and the plus, and the second reads 'b and breaks. For
    // `'a +` the loop condition ends it after the plus. `'a 'b` fails where the plus is expected.
    while (!input.is_empty()) {
      Result<LifetimeNode> lifetime = input.parse_lifetime();
      if (!lifetime) return std::move(lifetime.error());
      // A repeated lifetime is recorded but does not stop the parse, so `'a + 'a` gives one error
      // and the set {'a}.
      if (!lifetimes.insert(*lifetime).second) {
        cx.error_spanned_by(literal, format_text("duplicate borrowed lifetime `{}`", {lifetime->text()}));
      }
      // Without this break the last lifetime would need a plus after it.
      if (input.is_empty()) break;
      Result<PunctToken> plus = input.parse_punct('+');
      if (!plus) return std::move(plus.error());
    }
    return lifetimes;
  });
  if (set) {
    // Recorded here because the loop accepts empty input without complaint. The empty set is still
    // returned.
    if (set->empty()) cx.error_spanned_by(literal, "at least one lifetime must be borrowed");
    return std::move(*set);
  }
  // Replaces the inner parse error with one that quotes the whole value. A duplicate noted before
  // the failure stays recorded as well.
  cx.error_spanned_by(literal, format_text("failed to parse borrowed lifetimes: {:?}", {str_lit_value(literal)}));
  return LifetimeSet();
}

namespace detail {

void read_tarvo_lists(const ctxt::Ctxt& cx, const std::vector<AttributeNode>& attrs, const NestedHandler& handler) {
  for (const AttributeNode& attr : attrs) {
    // Attributes under other paths belong to someone else and are passed over.
    if (!(attr.path == symbol::TARVO) || attr.is_empty_list()) continue;
    // Entries handled before the error have already filled their slots and keep their effect.
    if (std::optional<SyntaxError> err = parse_nested_args(attr, handler)) cx.syntax_error(std::move(*err));
  }
}

std::string key_text(const PathNode& path) {
  // The token text puts spaces between tokens, which would look odd inside a message, so they are
  // removed afterwards.
  std::string text = tokens_to_text(to_token_seq(path));
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// The two sides are looked up separately, so an unknown rule on one does not keep a known rule on
// the other from being stored.
void store_rename_rules(const ctxt::Ctxt& cx, const PathNode& key, bool eq_form,
                        const SidePair<std::optional<StrLitNode>>& literals, Attr<case_::RenameRule>& ser,
                        Attr<case_::RenameRule>& de) {
  if (literals.ser) {
    case_::FromStrResult rule = case_::RenameRule::from_str(str_lit_value(*literals.ser));
    if (rule) {
      ser.set(key, *rule);
    } else {
      cx.error_spanned_by(*literals.ser, rule.error());
    }
  }
  if (literals.de) {
    case_::FromStrResult rule = case_::RenameRule::from_str(str_lit_value(*literals.de));
    if (rule) {
      // An unknown rule in `rename_all = "x"` is thus reported once, although both sides hold it.
      // With `serialize` and `deserialize` each unknown in the list form, two errors are recorded.
      de.set(key, *rule);
    } else if (!eq_form) {
      cx.error_spanned_by(*literals.de, rule.error());
    }
  }
}

PathExprNode with_last_segment(PathExprNode path, std::string_view segment) {
  // The span is taken before the push, so it covers the path as written and not the added segment.
  const SourceSpan span = span_of(path);
  path.path.push_segment(IdentToken(std::string(segment), span), SourceSpan::call_site());
  return path;
}

void rename_names_by_rules(name::MultiName& names, RenameAllRules rules,
                           std::string (case_::RenameRule::*apply)(std::string_view) const) {
  // `apply` is a pointer to a RenameRule member, called on each side's own rule. Only the text of
  // the name is replaced.
  if (!names.serialize_explicit) names.serialize.value = (rules.serialize.*apply)(names.serialize.value);
  if (!names.deserialize_explicit) names.deserialize.value = (rules.deserialize.*apply)(names.deserialize.value);
  // This must follow the conversion, so that the alias is the final deserialize name and not the
  // one before the rule. It happens for explicit names as well.
  names.deserialize_aliases.insert(names.deserialize);
}

std::optional<SyntaxError> read_multiple_renames(const ctxt::Ctxt& cx, NestedMetaItem& meta,
                                                 Attr<name::Name>& ser_name, Attr<name::Name>& de_name,
                                                 VecAttr<name::Name>& de_aliases) {
  const PathNode& key = meta.path();
  auto renames = get_multiple_renames(cx, meta);
  if (!renames) return std::move(renames.error());
  if (renames->ser) ser_name.set(key, name::Name(*renames->ser));
  // With `rename(deserialize = "a", deserialize = "b")` the deserialize name becomes `a` and the
  // aliases gain `a` and `b`. A later `rename` adds its names to the aliases but does not change
  // the deserialize name.
  for (const StrLitNode& lit : renames->de) {
    name::Name name(lit);
    // The first deserialize name wins, silently; the others are aliases.
    de_name.set_if_none(name);
    de_aliases.insert(key, std::move(name));
  }
  return std::nullopt;
}

std::optional<SyntaxError> read_alias(const ctxt::Ctxt& cx, NestedMetaItem& meta, VecAttr<name::Name>& de_aliases) {
  auto lit = get_lit_str(cx, symbol::ALIAS, meta);
  if (!lit) return std::move(lit.error());
  // A rejected value adds no alias. The key may be repeated, each use adding one name.
  if (*lit) de_aliases.insert(meta.path(), name::Name(**lit));
  return std::nullopt;
}

std::optional<SyntaxError> read_rename_all(const ctxt::Ctxt& cx, NestedMetaItem& meta, Attr<case_::RenameRule>& ser,
                                           Attr<case_::RenameRule>& de) {
  // The form must be peeked before get_renames consumes the `=`. Store_rename_rules needs it to
  // avoid reporting one literal twice.
  const bool eq_form = meta.input().peek_punct('=');
  auto renames = get_renames(cx, symbol::RENAME_ALL, meta);
  if (!renames) return std::move(renames.error());
  store_rename_rules(cx, meta.path(), eq_form, *renames, ser, de);
  return std::nullopt;
}

std::optional<SyntaxError> read_bound(const ctxt::Ctxt& cx, NestedMetaItem& meta,
                                      Attr<std::vector<WherePredicateNode>>& ser,
                                      Attr<std::vector<WherePredicateNode>>& de) {
  auto bounds = get_where_predicates(cx, meta);
  if (!bounds) return std::move(bounds.error());
  // Both sides are stored under the outer `bound` key. In the `=` form they hold equal lists; in
  // the nested form a side that was not named arrives as an empty optional.
  ser.set_opt(meta.path(), std::move(bounds->ser));
  de.set_opt(meta.path(), std::move(bounds->de));
  return std::nullopt;
}

std::optional<SyntaxError> read_expr_path(const ctxt::Ctxt& cx, symbol::Symbol word, NestedMetaItem& meta,
                                          Attr<PathExprNode>& slot) {
  auto path = parse_lit_into_expr_path(cx, word, meta);
  if (!path) return std::move(path.error());
  // A path that failed to parse arrives here as an empty optional, its error already recorded.
  slot.set_opt(meta.path(), std::move(*path));
  return std::nullopt;
}

// Writes the same slots as `serialize_with` and `deserialize_with`, so giving `with` beside either
// of them sets that slot twice.
std::optional<SyntaxError> read_with(const ctxt::Ctxt& cx, NestedMetaItem& meta, Attr<PathExprNode>& serialize_with,
                                     Attr<PathExprNode>& deserialize_with) {
  auto path = parse_lit_into_expr_path(cx, symbol::WITH, meta);
  if (!path) return std::move(path.error());
  if (*path) {
    // The path is copied for this slot and moved for the next, so the order of the two lines
    // matters. `with = "a::m"` gives `a::m::serialize` here and `a::m::deserialize` below.
    serialize_with.set(meta.path(), with_last_segment(**path, "serialize"));
    deserialize_with.set(meta.path(), with_last_segment(std::move(**path), "deserialize"));
  }
  return std::nullopt;
}

}  // namespace detail
}  // namespace tarvo::attr
