// `tarvo-expand --derive Serialize|Deserialize FILE`: runs one derive on an
// item written as a user writes it, outside the compiler.
//
// The derive gets what the compiler would hand it: the item without its
// `#[derive(...)]` attributes (every other attribute stays). Generated code
// goes to stdout as text; each compile error goes to stderr as
// `FILE:LINE:COL: message`, where a message at the call site is placed
// where the compiler places it, at the derive's name inside `#[derive(...)]`.
#pragma once

#include <iostream>
#include <string>
#include <string_view>

#include "lib.h"
#include "syntax/error.h"
#include "syntax/lexer.h"
#include "syntax/text.h"
#include "syntax/token.h"
#include "syntax/tree.h"

namespace tarvo::expand_tool {

// The item's tokens without its `#[derive(...)]` attributes, and the span
// of the path that names `derive_name` in one of them (the item's first
// token when no derive attribute names it).
struct DeriveInput {
  TokenSeq item;
  SourceSpan call_site;
};

// Whether `group` is the bracket group of `#[derive(...)]`.
inline bool is_derive_attr(const GroupToken& group) {
  const auto& t = group.stream.trees();
  return group.delimiter == GroupDelimiter::Bracket && t.size() == 2 && t[0].is_ident("derive") && t[1].group() &&
         t[1].group()->delimiter == GroupDelimiter::Parenthesis;
}

// The first token of the comma-separated path in a derive list whose last
// identifier is `name` (`Serialize`, `tarvo::Serialize`).
inline const TokenTree* find_derive_path(const TokenSeq& list, std::string_view name) {
  const TokenTree* path_start = nullptr;
  const TokenTree* last_ident = nullptr;
  for (const TokenTree& t : list) {
    if (t.is_punct(',')) {
      if (last_ident && last_ident->is_ident(name)) return path_start;
      path_start = last_ident = nullptr;
      continue;
    }
    if (!path_start) path_start = &t;
    if (t.ident()) last_ident = &t;
  }
  return last_ident && last_ident->is_ident(name) ? path_start : nullptr;
}

inline DeriveInput strip_derive_attrs(const TokenSeq& tokens, std::string_view derive_name) {
  DeriveInput out;
  bool found = false;
  const auto& trees = tokens.trees();
  size_t i = 0;
  // Outer attributes come first: `#` followed by a bracket group.
  while (i + 1 < trees.size() && trees[i].is_punct('#') && trees[i + 1].group() &&
         trees[i + 1].group()->delimiter == GroupDelimiter::Bracket) {
    const GroupToken& g = *trees[i + 1].group();
    if (is_derive_attr(g)) {
      if (!found) {
        if (const TokenTree* path = find_derive_path(g.stream.trees()[1].group()->stream, derive_name)) {
          out.call_site = path->span();
          found = true;
        }
      }
    } else {
      out.item.push(trees[i]);
      out.item.push(trees[i + 1]);
    }
    i += 2;
  }
  for (; i < trees.size(); ++i) out.item.push(trees[i]);
  if (!found && !out.item.empty()) out.call_site = out.item[0].span();
  return out;
}

// The message of `::core::compile_error! { "message" }` starting at
// `trees[i]`, and its start span; nullptr when the trees there are not one.
inline const LiteralToken* compile_error_at(const std::vector<TokenTree>& trees, size_t i) {
  if (i + 7 >= trees.size()) return nullptr;
  static constexpr std::string_view kShape[] = {":", ":", "core", ":", ":", "compile_error", "!"};
  for (size_t k = 0; k < 7; ++k) {
    const TokenTree& t = trees[i + k];
    bool ok = kShape[k].size() == 1 ? t.is_punct(kShape[k][0]) : t.is_ident(kShape[k]);
    if (!ok) return nullptr;
  }
  const GroupToken* g = trees[i + 7].group();
  if (!g || g->delimiter != GroupDelimiter::Brace || g->stream.size() != 1) return nullptr;
  return g->stream[0].literal();
}

inline void print_located(const std::string& file, SourceSpan span, SourceSpan call_site, std::string_view message) {
  SourceSpan at = span.has_location() ? span : call_site;
  std::cerr << file << ':' << at.line << ':' << at.column << ": " << message << '\n';
}

inline int run_derive(const std::string& file, const std::string& source, std::string_view derive_name) {
  Result<TokenSeq> tokens = lex(source);
  if (!tokens) {
    for (const ErrorMessage& m : tokens.error().messages()) {
      print_located(file, m.has_range ? m.start : SourceSpan::call_site(), SourceSpan{0, 1, 1, 1, 1}, m.text);
    }
    return 1;
  }
  DeriveInput input = strip_derive_attrs(*tokens, derive_name);
  ExpandOutcome outcome =
      derive_name == "Serialize" ? derive_serialize(input.item) : derive_deserialize(input.item);
  if (outcome.stop_message) {
    print_located(file, input.call_site, input.call_site, *outcome.stop_message);
    return 1;
  }
  const auto& trees = outcome.tokens.trees();
  bool any_error = false;
  for (size_t i = 0; i < trees.size(); ++i) {
    if (const LiteralToken* lit = compile_error_at(trees, i)) {
      StrLitNode node{*lit};
      print_located(file, trees[i].span(), input.call_site, node.value());
      any_error = true;
      i += 7;
    }
  }
  if (any_error) return 1;
  if (!outcome.tokens.empty()) std::cout << print_tokens(outcome.tokens) << '\n';
  return 0;
}

}  // namespace tarvo::expand_tool
