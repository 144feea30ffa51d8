// Outer attributes, visibility, fields, variants and the item itself.
#include "syntax/parse_detail.h"

namespace tarvo {

using namespace parse_detail;

namespace {

// The body of `#[...]`: a path and its arguments.
Result<bool> parse_attribute_meta(ParseStream& in, AttributeNode& attr) {
  TARVO_TRY(attr.path, in.parse_mod_style_path());
  if (in.is_empty()) {
    attr.form = AttributeNode::Form::Path;
    return true;
  }
  // An invisible group isn't an argument list, so it falls through to the `=` test and then to the
  // error.
  if (const TokenTree* t = in.peek(); t->group() && t->group()->delimiter != GroupDelimiter::None) {
    const GroupToken& g = *in.next().group();
    attr.form = AttributeNode::Form::List;
    attr.list_delim = Delim{g.delimiter, g.span};
    attr.list_tokens = g.stream;
    if (!in.is_empty()) return in.error("unexpected token");
    return true;
  }
  if (in.peek_punct('=')) {
    attr.form = AttributeNode::Form::NameValue;
    attr.eq = *in.next().punct();
    // The value is parsed to find where it ends and to reject malformed input, but what is kept is
    // its tokens. For `doc = "x"` the start is 2 and the end 3, so one token is copied.
    const size_t start = in.position();
    ExprNode value;
    TARVO_TRY(value, in.parse_expr());
    if (!in.is_empty()) return in.error("unexpected token");
    attr.value_tokens = copy_range(in, start, in.position());
    return true;
  }
  return in.error("expected `=`, parentheses, or `]`");
}

// Expects the cursor on `pub`, so the group sits one token ahead. A single word must be `crate`,
// `self` or `super`; a longer group must begin with `in`. `pub (crate::A, u8)` thus stays `pub`
// followed by a tuple type.
bool peek_restriction(const ParseStream& s) {
  const TokenTree* t = s.peek(1);
  if (!t || !t->group() || t->group()->delimiter != GroupDelimiter::Parenthesis) return false;
  const TokenSeq& inner = t->group()->stream;
  if (inner.empty() || !inner[0].ident()) return false;
  const std::string& w = inner[0].ident()->text;
  if (inner.size() == 1) return w == "crate" || w == "self" || w == "super";
  return w == "in";
}

Result<FieldDecl> parse_field(ParseStream& s, bool named) {
  FieldDecl f;
  TARVO_TRY(f.attrs, s.parse_outer_attributes());
  TARVO_TRY(f.vis, s.parse_visibility());
  if (named) {
    IdentToken id;
    TARVO_TRY(id, s.parse_ident());
    f.ident = std::move(id);
    PunctToken colon;
    TARVO_TRY(colon, s.parse_punct(':'));
    f.colon = colon;
  }
  TARVO_TRY(f.type, s.parse_type());
  return f;
}

// The next token must already be known to be a group, since it is dereferenced without a test.
// Braces mean named fields and any other delimiter is read as unnamed, so callers have to check
// for the delimiter they accept.
Result<FieldsDecl> parse_fields(ParseStream& s) {
  FieldsDecl fields;
  const GroupToken& g = *s.next().group();
  const bool named = g.delimiter == GroupDelimiter::Brace;
  fields.kind = named ? FieldsDecl::Kind::Named : FieldsDecl::Kind::Unnamed;
  fields.delim = Delim{g.delimiter, g.span};
  ParseStream in = s.nested(g);
  [[maybe_unused]] bool ok;
  TARVO_TRY(ok, parse_comma_list(in, fields.fields, [named](ParseStream& inner) { return parse_field(inner, named); }));
  return fields;
}

Result<VariantDecl> parse_variant(ParseStream& s) {
  VariantDecl v;
  TARVO_TRY(v.attrs, s.parse_outer_attributes());
  // Without this test parse_ident would still refuse `pub`, but with its general message about a
  // keyword.
  if (s.peek_ident("pub")) return s.error("visibility is not permitted on enum variants");
  TARVO_TRY(v.ident, s.parse_ident());
  if (s.peek_group(GroupDelimiter::Brace) || s.peek_group(GroupDelimiter::Parenthesis)) {
    TARVO_TRY(v.fields, parse_fields(s));
  }
  // A joined `==` or `=>` is left unread; `A = 3` opens a discriminant.
  if (s.peek_punct('=') && !peek_punct2(s, '=', '=') && !peek_punct2(s, '=', '>')) {
    v.eq = *s.next().punct();
    ExprNode e;
    TARVO_TRY(e, s.parse_expr());
    v.discriminant = std::move(e);
  }
  return v;
}

Result<bool> parse_variants(ParseStream& s, ItemBody& body) {
  if (!s.peek_group(GroupDelimiter::Brace)) return s.error("expected `{`");
  const GroupToken& g = *s.next().group();
  body.brace = Delim{g.delimiter, g.span};
  ParseStream in = s.nested(g);
  return parse_comma_list(in, body.variants, &parse_variant);
}

// Succeeds with nothing consumed when there is no `where`; the bool carries no information of its
// own.
Result<bool> parse_optional_where(ParseStream& s, GenericsDecl& g) {
  if (!s.peek_ident("where")) return true;
  WhereClauseNode w;
  TARVO_TRY(w, s.parse_where_clause());
  g.where_clause = std::move(w);
  return true;
}

// A where clause may come first, ahead of `{` or `;`, or follow a parenthesized field list. The
// brace forms return early because they take no `;`, while the tuple and unit forms must end with
// one.
Result<bool> parse_struct_body(ParseStream& s, InputItem& item) {
  ItemBody& body = item.body;
  [[maybe_unused]] bool ok;
  if (s.peek_ident("where")) {
    TARVO_TRY(ok, parse_optional_where(s, item.generics));
    if (s.peek_group(GroupDelimiter::Brace)) {
      TARVO_TRY(body.fields, parse_fields(s));
      return true;
    }
    // `struct S<T> where T: X;`: a unit struct keeps its where clause before the `;`.
    item.where_after_fields = true;
    PunctToken semi;
    TARVO_TRY(semi, s.parse_punct(';'));
    body.semi = semi;
    return true;
  }
  if (s.peek_group(GroupDelimiter::Brace)) {
    TARVO_TRY(body.fields, parse_fields(s));
    return true;
  }
  // Set for tuple and unit structs alike, whether or not a where clause is present, so it
  // describes the layout and not the clause.
  item.where_after_fields = true;
  if (s.peek_group(GroupDelimiter::Parenthesis)) {
    TARVO_TRY(body.fields, parse_fields(s));
    TARVO_TRY(ok, parse_optional_where(s, item.generics));
  } else if (!s.peek_punct(';')) {
    return s.error("expected `where`, `{`, `(`, or `;` after struct name");
  }
  PunctToken semi;
  TARVO_TRY(semi, s.parse_punct(';'));
  body.semi = semi;
  return true;
}

}  // namespace

// Unwraps the brackets, and then possibly one more layer, before parse_attribute_meta reads the
// path and arguments. That layer is either an invisible group from a macro or the parentheses of
// `unsafe(...)`, and its delimiter is stored in the node.
Result<AttributeNode> ParseStream::parse_outer_attribute() {
  AttributeNode attr;
  TARVO_TRY(attr.pound, parse_punct('#'));
  if (peek_punct('!')) return error("an inner attribute is not permitted in this context");
  if (!peek_group(GroupDelimiter::Bracket)) return error("expected `[`");
  const GroupToken& g = *next().group();
  attr.bracket = Delim{g.delimiter, g.span};
  ParseStream in = nested(g);
  [[maybe_unused]] bool ok;
  // `#[$meta]` from a macro: the contents arrive in one invisible group.
  if (const TokenTree* only = in.peek(); only && g.stream.size() == 1 && only->group() &&
                                          only->group()->delimiter == GroupDelimiter::None) {
    ParseStream meta = in.nested(*only->group());
    TARVO_TRY(ok, parse_attribute_meta(meta, attr));
    attr.meta_group = Delim{only->group()->delimiter, only->group()->span};
    return attr;
  }
  // `unsafe` counts as a wrapper just when parentheses follow. Otherwise it is read as the
  // attribute's path, since module style accepts keywords as segments.
  if (in.peek_ident("unsafe") && in.peek_group(GroupDelimiter::Parenthesis, 1)) {
    attr.unsafe_kw = *in.next().ident();
    const GroupToken& u = *in.next().group();
    attr.unsafe_paren = Delim{u.delimiter, u.span};
    // Tested before the inner parse, so the stray token in `unsafe(a) b` is reported ahead of
    // mistakes within the parentheses.
    if (!in.is_empty()) return in.error("unexpected token");
    ParseStream inner = in.nested(u);
    TARVO_TRY(ok, parse_attribute_meta(inner, attr));
    return attr;
  }
  TARVO_TRY(ok, parse_attribute_meta(in, attr));
  return attr;
}

Result<std::vector<AttributeNode>> ParseStream::parse_outer_attributes() {
  std::vector<AttributeNode> out;
  while (peek_punct('#')) {
    AttributeNode a;
    TARVO_TRY(a, parse_outer_attribute());
    out.push_back(std::move(a));
  }
  return out;
}

// Absence isn't an error: a token that starts no visibility gives a default node and leaves the
// cursor where it was.
Result<VisibilityNode> ParseStream::parse_visibility() {
  VisibilityNode v;
  // A macro's `$vis` arrives in an invisible group: empty for an inherited
  // visibility, else holding the visibility as written.
  if (const TokenTree* t = peek(); t && t->group() && t->group()->delimiter == GroupDelimiter::None) {
    const GroupToken& g = *t->group();
    if (g.stream.empty()) {
      next();
      v.group = Delim{g.delimiter, g.span};
      return v;
    }
    if (g.stream[0].is_ident("pub")) {
      ParseStream in = nested(g);
      VisibilityNode inner;
      TARVO_TRY(inner, in.parse_visibility());
      // The group is consumed only if the visibility fills it. One that holds more, such as `pub
      // u8`, stays unread and the default node is returned.
      if (in.is_empty()) {
        next();
        inner.group = Delim{g.delimiter, g.span};
        return inner;
      }
    }
  }
  if (!peek_ident("pub")) return v;
  // `pub(crate)` restricts; `pub (u8, u8)` is `pub` and then a tuple type.
  const bool restricted = peek_restriction(*this);
  v.pub_kw = *next().ident();
  v.kind = VisibilityNode::Kind::Public;
  if (!restricted) return v;
  const GroupToken& g = *next().group();
  v.kind = VisibilityNode::Kind::Restricted;
  v.paren = Delim{g.delimiter, g.span};
  ParseStream in = nested(g);
  // peek_restriction has already established that the group is non-empty and starts with an
  // identifier, which the unchecked `next().ident()` calls rely on.
  if (in.peek_ident("in")) {
    v.in_kw = *in.next().ident();
    TARVO_TRY(v.path, in.parse_mod_style_path());
  } else {
    PathNode p;
    p.segments.items.push_back(PathSegment{*in.next().ident(), {}});
    v.path = std::move(p);
  }
  if (!in.is_empty()) return in.error("expected `)`");
  return v;
}

// Reads in source order: attributes, visibility, keyword, name, generics, body. The stream holds a
// pointer to `tokens`, so the sequence has to stay alive for the whole call. Anything left after
// the body is an error.
Result<InputItem> parse_input_item(const TokenSeq& tokens) {
  ParseStream s(tokens, SourceSpan::call_site());
  InputItem item;
  TARVO_TRY(item.attrs, s.parse_outer_attributes());
  TARVO_TRY(item.vis, s.parse_visibility());
  if (s.peek_ident("struct")) {
    item.body.kind = ItemBody::Kind::Struct;
  } else if (s.peek_ident("enum")) {
    item.body.kind = ItemBody::Kind::Enum;
  } else if (s.peek_ident("union") && s.peek(1) && s.peek(1)->ident()) {
    // `union` isn't in the is_keyword list, so it is taken as the item keyword just when another
    // identifier follows.
    item.body.kind = ItemBody::Kind::Union;
  } else {
    return s.error("expected `struct`, `enum`, or `union`");
  }
  item.keyword = *s.next().ident();
  TARVO_TRY(item.ident, s.parse_ident());
  TARVO_TRY(item.generics, s.parse_generics());
  [[maybe_unused]] bool ok;
  switch (item.body.kind) {
    case ItemBody::Kind::Struct:
      TARVO_TRY(ok, parse_struct_body(s, item));
      break;
    case ItemBody::Kind::Enum:
      TARVO_TRY(ok, parse_optional_where(s, item.generics));
      TARVO_TRY(ok, parse_variants(s, item.body));
      break;
    case ItemBody::Kind::Union:
      TARVO_TRY(ok, parse_optional_where(s, item.generics));
      // parse_fields takes whatever group comes next, parentheses included, so the brace has to be
      // tested first.
      if (!s.peek_group(GroupDelimiter::Brace)) return s.error("expected `{`");
      TARVO_TRY(item.body.fields, parse_fields(s));
      break;
  }
  if (!s.is_empty()) return s.error("unexpected token");
  return item;
}

}  // namespace tarvo
