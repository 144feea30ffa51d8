// The parser: token sequences to syntax-tree nodes.
//
// Parsing works on a cursor over a TokenSeq (`ParseStream`). Errors point
// at the offending token, or at the end of the enclosing group when input
// runs out. Every entry point that takes a whole sequence requires the
// grammar to consume all of it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/error.h"
#include "syntax/tree.h"

namespace tarvo {

// A cursor over one TokenSeq (it does not own the tokens). Groups are
// entered by parsing their contents with a fresh stream over the group's
// stream; `end_span` is where errors at the end of input land.
class ParseStream {
 public:
  ParseStream(const TokenSeq& seq, SourceSpan end_span);
  // A stream over a group's contents that inherits this stream's nesting
  // depth; errors at its end land on the group.
  ParseStream nested(const GroupToken& group) const;
  bool is_empty() const;
  const TokenTree* peek(size_t ahead = 0) const;
  bool peek_punct(char c, size_t ahead = 0) const;
  bool peek_ident(std::string_view text, size_t ahead = 0) const;
  bool peek_group(GroupDelimiter d, size_t ahead = 0) const;
  bool peek_lifetime() const;
  const TokenTree& next();   // must not be empty
  size_t position() const { return pos_; }
  void set_position(size_t p) { pos_ = p; }
  const TokenSeq& seq() const { return *seq_; }
  SourceSpan end_span() const { return end_span_; }
  // The span of the next token, or the end span.
  SourceSpan next_span() const;
  // An error at the next token ("unexpected end of input, " + text at the end).
  SyntaxError error(std::string text) const;

  Result<PunctToken> parse_punct(char c);
  Result<IdentToken> parse_ident();            // identifier (raw allowed), not a keyword
  Result<IdentToken> parse_any_ident();        // identifier or keyword
  Result<IdentToken> parse_keyword(std::string_view kw);
  Result<LifetimeNode> parse_lifetime();
  Result<TypeNode> parse_type();
  Result<PathNode> parse_path();               // type-style path, optional turbofish
  Result<PathNode> parse_mod_style_path();     // no generic arguments; keywords allowed as segments
  Result<PathExprNode> parse_expr_path();
  Result<ExprNode> parse_expr();
  Result<GenericsDecl> parse_generics();       // `<...>` only; empty when absent
  Result<WhereClauseNode> parse_where_clause();
  Result<WherePredicateNode> parse_where_predicate();
  Result<Bounds> parse_bounds();
  Result<AttributeNode> parse_outer_attribute();
  Result<std::vector<AttributeNode>> parse_outer_attributes();
  Result<VisibilityNode> parse_visibility();

  // How deeply the grammar has recursed here (groups entered and nested
  // constructs); the parser refuses input nested beyond a fixed limit.
  size_t depth() const { return depth_; }
  void set_depth(size_t d) { depth_ = d; }
  // Bytes of machine stack used since the outermost stream of this parse
  // was made (nested streams share its starting point).
  size_t stack_used() const;

 private:
  const TokenSeq* seq_;
  size_t pos_ = 0;
  SourceSpan end_span_;
  size_t depth_ = 0;
  uintptr_t stack_base_ = 0;
};

// Runs `parser` over all of `seq`; fails when tokens remain afterwards.
template <class T>
Result<T> parse_all(const TokenSeq& seq, SourceSpan end_span, const std::function<Result<T>(ParseStream&)>& parser);

// The compiler's input tokens as one struct, enum or union item.
Result<InputItem> parse_input_item(const TokenSeq& tokens);

// Whole sequences as one node.
Result<TypeNode> parse_type(const TokenSeq& tokens);
Result<PathNode> parse_path(const TokenSeq& tokens);
Result<PathExprNode> parse_expr_path(const TokenSeq& tokens);
Result<ExprNode> parse_expr(const TokenSeq& tokens);
// Comma-separated, trailing comma and empty input allowed.
Result<std::vector<WherePredicateNode>> parse_where_predicates(const TokenSeq& tokens);

// Tokens the system built itself: a path type with an optional qualified
// self. The unchecked form stops the expansion on failure (an internal fault).
Result<TypePathNode> parse_generated_type_path(const TokenSeq& tokens);
TypePathNode parse_generated_type_path_unchecked(const TokenSeq& tokens);
PathNode parse_generated_path_unchecked(const TokenSeq& tokens);

// ---- String literals parsed as source text --------------------------------
// The literal's value is lexed (a lexing failure is an error at the
// literal), every token takes the literal's span, and the grammar must
// consume every token. A suffixed literal is rejected.

Result<TokenSeq> lex_str_lit(const StrLitNode& lit);
Result<TypeNode> parse_str_lit_as_type(const StrLitNode& lit);
Result<PathNode> parse_str_lit_as_path(const StrLitNode& lit);
Result<PathExprNode> parse_str_lit_as_expr_path(const StrLitNode& lit);
Result<std::vector<WherePredicateNode>> parse_str_lit_as_where_predicates(const StrLitNode& lit);
template <class T>
Result<T> parse_str_lit_with(const StrLitNode& lit, const std::function<Result<T>(ParseStream&)>& parser);

// The value of a string literal with its escapes resolved.
std::string str_lit_value(const StrLitNode& lit);

// ---- Node helpers ------------------------------------------------------------

// True when a path has no leading `::`, exactly one segment, no arguments,
// and that segment's identifier is `text` (compared as printed).
bool path_is_ident(const PathNode& path, std::string_view text);

// The source text of a token sequence with single spaces between tokens.
std::string tokens_to_text(const TokenSeq& seq);

// ---- Attribute arguments -------------------------------------------------------

// Records the token kinds tested at one parse position and makes the error
// naming them: "expected {}" / "expected {} or {}" / "expected {}, {}, or {}",
// prefixed "unexpected end of input, " at the end of the input.
class LookaheadProbe {
 public:
  explicit LookaheadProbe(const ParseStream& input) : input_(&input) {}
  bool peek_punct(char c);                         // names it "`c`"
  bool peek_group(GroupDelimiter d);               // "parentheses", "square brackets", "curly braces"
  bool peek_ident(std::string_view kw);            // "`kw`"
  SyntaxError error() const;

 private:
  const ParseStream* input_;
  std::vector<std::string> tested_;
};

// One comma-separated item of an attribute's parenthesized list, handed to
// a handler by `parse_nested_args`.
class NestedMetaItem {
 public:
  NestedMetaItem(PathNode path, ParseStream& input) : path_(std::move(path)), input_(&input) {}
  const PathNode& path() const { return path_; }
  // The stream positioned after the key path.
  ParseStream& input() { return *input_; }
  // Consumes `=` and returns the stream positioned at the value; the
  // platform's error when the next token is not `=`.
  Result<ParseStream*> value();
  // Reads a parenthesised group after the key as a nested list with the
  // rules of parse_nested_args.
  std::optional<SyntaxError> parse_nested(const std::function<std::optional<SyntaxError>(NestedMetaItem&)>& handler);
  // An error spanning from the key to the last token read for this item.
  SyntaxError error(std::string text) const;

 private:
  PathNode path_;
  ParseStream* input_;
};

using NestedHandler = std::function<std::optional<SyntaxError>(NestedMetaItem&)>;

// Calls `handler` once per comma-separated item of an attribute's
// parenthesized list (a trailing comma allowed). An item begins with a
// path (leading `::` and keywords allowed). An error returned by the
// handler ends the list and is returned. A `#[path]` attribute fails with
// "expected attribute arguments in parentheses: #[path(...)]" at its path,
// and `#[path = ...]` with "expected parentheses: #[path(...)]" at its `=`.
std::optional<SyntaxError> parse_nested_args(const AttributeNode& attr, const NestedHandler& handler);
// The same over a parenthesised list's tokens.
std::optional<SyntaxError> parse_nested_tokens(const TokenSeq& tokens, SourceSpan end_span, const NestedHandler& handler);

// Parses an attribute's parenthesized arguments with `parser`, which must
// consume them all.
template <class T>
Result<T> parse_attr_args_with(const AttributeNode& attr, const std::function<Result<T>(ParseStream&)>& parser);

// ---- Template implementations ----------------------------------------------------

template <class T>
Result<T> parse_all(const TokenSeq& seq, SourceSpan end_span, const std::function<Result<T>(ParseStream&)>& parser) {
  ParseStream input(seq, end_span);
  Result<T> r = parser(input);
  if (!r.ok()) return r;
  if (!input.is_empty()) return input.error("unexpected token");
  return r;
}

template <class T>
Result<T> parse_str_lit_with(const StrLitNode& lit, const std::function<Result<T>(ParseStream&)>& parser) {
  Result<TokenSeq> tokens = lex_str_lit(lit);
  if (!tokens.ok()) return tokens.error();
  return parse_all<T>(*tokens, lit.span(), parser);
}

template <class T>
Result<T> parse_attr_args_with(const AttributeNode& attr, const std::function<Result<T>(ParseStream&)>& parser) {
  if (attr.form != AttributeNode::Form::List) {
    return SyntaxError::at(span_of(attr.path), "expected attribute arguments in parentheses");
  }
  return parse_all<T>(attr.list_tokens, attr.list_delim.span, parser);
}

}  // namespace tarvo
