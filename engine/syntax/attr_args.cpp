// Reading the comma-separated items of an attribute's argument list.
#include <string>

#include "syntax/parse_detail.h"
#include "syntax/parser.h"

namespace tarvo {

// ---- LookaheadProbe ------------------------------------------------------------

namespace {

const char* delimiter_name(GroupDelimiter d) {
  switch (d) {
    case GroupDelimiter::Parenthesis: return "parentheses";
    case GroupDelimiter::Brace: return "curly braces";
    case GroupDelimiter::Bracket: return "square brackets";
    case GroupDelimiter::None: return "invisible group";
  }
  return "group";
}

// Keeps the names in the order first probed and drops repeats, so a token probed twice is named
// once in the message.
void note(std::vector<std::string>& tested, std::string name) {
  for (const std::string& t : tested) {
    if (t == name) return;
  }
  tested.push_back(std::move(name));
}

}  // namespace

// The name is recorded before the look and whatever its result, so error() can list all that was
// probed, not just what failed.
bool LookaheadProbe::peek_punct(char c) {
  note(tested_, std::string("`") + c + "`");
  return input_->peek_punct(c);
}

bool LookaheadProbe::peek_group(GroupDelimiter d) {
  note(tested_, delimiter_name(d));
  return input_->peek_group(d);
}

bool LookaheadProbe::peek_ident(std::string_view kw) {
  note(tested_, "`" + std::string(kw) + "`");
  return input_->peek_ident(kw);
}

// Builds the message from the probes made so far on this object, so it belongs after the last
// peek.
SyntaxError LookaheadProbe::error() const {
  std::string text;
  switch (tested_.size()) {
    case 0:
      text = "unexpected token";
      break;
    case 1:
      text = "expected " + tested_[0];
      break;
    case 2:
      text = "expected " + tested_[0] + " or " + tested_[1];
      break;
    // Three names a, b and c give "expected a, b, or c": the comma goes before each name but the
    // first, and "or" before the last.
    default:
      text = "expected ";
      for (size_t i = 0; i < tested_.size(); ++i) {
        if (i > 0) text += ", ";
        if (i + 1 == tested_.size()) text += "or ";
        text += tested_[i];
      }
      break;
  }
  // At the end of the input the stream adds "unexpected end of input, ".
  return input_->error(std::move(text));
}

// ---- Nested items ---------------------------------------------------------------

namespace {

// The items of one list: `path ...handler...` separated by commas, a
// trailing comma allowed. An empty list fails at its end because an item
// must begin with a path.
std::optional<SyntaxError> parse_items(ParseStream& input, const NestedHandler& handler) {
  for (;;) {
    Result<PathNode> path = input.parse_mod_style_path();
    if (!path.ok()) return std::move(path.error());
    NestedMetaItem item(std::move(*path), input);
    // The handler must read its item to the end. For `a = 1` a handler that reads nothing leaves
    // the stream at `=`, and the comma test below fails there.
    if (std::optional<SyntaxError> err = handler(item)) return err;
    if (input.is_empty()) return std::nullopt;
    if (!input.peek_punct(',')) return input.error("expected `,`");
    input.next();
    // `a,` ends here with success, while `a,,` goes round again and hands the second comma to the
    // path parser.
    if (input.is_empty()) return std::nullopt;
  }
}

}  // namespace

// Gives back the same stream that the list loop reads, now just past `=`. The caller must take the
// whole value from it, and nothing more, before returning.
Result<ParseStream*> NestedMetaItem::value() {
  if (!input_->peek_punct('=')) return input_->error("expected `=`");
  input_->next();
  return input_;
}

std::optional<SyntaxError> NestedMetaItem::parse_nested(const NestedHandler& handler) {
  const TokenTree* next = input_->peek();
  // Tests without consuming, so on failure the stream still stands at the offending token.
  if (next == nullptr || next->group() == nullptr || next->group()->delimiter != GroupDelimiter::Parenthesis) {
    return input_->error("expected parentheses");
  }
  // Taking the group moves the outer stream past it at once; the items are read from a separate
  // inner stream, and the outer loop then finds its comma or its end.
  const GroupToken& group = *input_->next().group();
  ParseStream inner = input_->nested(group);
  return parse_items(inner, handler);
}

SyntaxError NestedMetaItem::error(std::string text) const {
  const TokenSeq key = to_token_seq(path_);
  const SourceSpan start = first_span(key);
  // Whatever the handler consumed after the key belongs to this item; when
  // it consumed nothing, the key's own last token ends the range.
  const size_t pos = input_->position();
  // The entry at pos - 1 is the last token consumed. Position 0 needs the other branch, since 0 -
  // 1 would wrap around in size_t.
  const SourceSpan end = pos > 0 ? input_->seq()[pos - 1].span() : last_span(key);
  return SyntaxError(std::move(text), start, end);
}

std::optional<SyntaxError> parse_nested_tokens(const TokenSeq& tokens, SourceSpan end_span,
                                               const NestedHandler& handler) {
  // The stream lives in this call, so a pointer that a handler got from value() must not be kept
  // after the return.
  ParseStream input(tokens, end_span);
  return parse_items(input, handler);
}

std::optional<SyntaxError> parse_nested_args(const AttributeNode& attr, const NestedHandler& handler) {
  std::string name = tokens_to_text(to_token_seq(attr.path));
  // Any blanks in the printed path are dropped, so `a :: b` appears as `a::b` in the messages.
  std::erase(name, ' ');
  switch (attr.form) {
    case AttributeNode::Form::Path:
      return error_spanning_node(attr.path, "expected attribute arguments in parentheses: #[" + name + "(...)]");
    case AttributeNode::Form::NameValue:
      return SyntaxError::at(attr.eq.span, "expected parentheses: #[" + name + "(...)]");
    case AttributeNode::Form::List:
      break;
  }
  // A list may also be written with brackets or braces, which are refused here at the delimiter's
  // span.
  if (attr.list_delim.delimiter != GroupDelimiter::Parenthesis) {
    return SyntaxError::at(attr.list_delim.span, "expected parentheses: #[" + name + "(...)]");
  }
  // Carries just the delimiter and span that group_end_span takes; the contents go to the parser
  // separately.
  GroupToken group;
  group.delimiter = attr.list_delim.delimiter;
  group.span = attr.list_delim.span;
  return parse_nested_tokens(attr.list_tokens, parse_detail::group_end_span(group), handler);
}

}  // namespace tarvo
