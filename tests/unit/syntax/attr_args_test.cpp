#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/parser.h"

namespace tarvo {
namespace {

// One attribute parsed from source text; every span is on line 1, so a
// column identifies a token.
AttributeNode attribute(std::string_view source) {
  Result<TokenSeq> tokens = lex(source);
  EXPECT_TRUE(tokens.ok()) << source;
  if (!tokens.ok()) return {};
  ParseStream input(*tokens, SourceSpan::call_site());
  Result<AttributeNode> attr = input.parse_outer_attribute();
  EXPECT_TRUE(attr.ok()) << source;
  return attr.ok() ? std::move(*attr) : AttributeNode{};
}

std::string key_text(const NestedMetaItem& item) {
  std::string text = tokens_to_text(to_token_seq(item.path()));
  std::erase(text, ' ');
  return text;
}

// "text @start-end" (columns) of the first message, or "ok".
std::string describe(const std::optional<SyntaxError>& err) {
  if (!err) return "ok";
  const ErrorMessage& m = err->messages().front();
  return m.text + " @" + std::to_string(m.start.column) + "-" + std::to_string(m.end.column);
}

// A handler as the helper-attribute readers write one: keys with `=` read
// an expression, `flag` reads nothing, `list` walks a nested list with the
// same handler, `bad` fails at its key after reading its value.
struct Recorder {
  std::vector<std::string> keys;

  std::optional<SyntaxError> operator()(NestedMetaItem& item) {
    keys.push_back(key_text(item));
    if (path_is_ident(item.path(), "flag")) return std::nullopt;
    if (path_is_ident(item.path(), "list")) {
      return item.parse_nested([this](NestedMetaItem& nested) { return (*this)(nested); });
    }
    Result<ParseStream*> value = item.value();
    if (!value.ok()) return value.error();
    Result<ExprNode> expr = (*value)->parse_expr();
    if (!expr.ok()) return expr.error();
    if (path_is_ident(item.path(), "bad")) return item.error("bad key");
    return std::nullopt;
  }

  std::optional<SyntaxError> run(std::string_view source) {
    const AttributeNode attr = attribute(source);
    return parse_nested_args(attr, [this](NestedMetaItem& item) { return (*this)(item); });
  }
};

TEST(AttrArgs, ReadsEveryItemInOrder) {
  Recorder r;
  EXPECT_EQ(describe(r.run(R"(#[tarvo(flag, a = "x", ::b = 1, tarvo::c = f::<A, B>, crate = 2, type = |a, b| a,)])")),
            "ok");
  EXPECT_EQ(r.keys, (std::vector<std::string>{"flag", "a", "::b", "tarvo::c", "crate", "type"}));

  Recorder nested;
  EXPECT_EQ(describe(nested.run(R"(#[tarvo(list(a = "x", list(flag),), flag)])")), "ok");
  EXPECT_EQ(nested.keys, (std::vector<std::string>{"list", "a", "list", "flag", "flag"}));
}

TEST(AttrArgs, AttributeWithoutParenthesizedList) {
  struct Case {
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      {"#[tarvo]", "expected attribute arguments in parentheses: #[tarvo(...)] @3-3"},
      {"#[tarvo = \"x\"]", "expected parentheses: #[tarvo(...)] @9-9"},
      {"#[other::path]", "expected attribute arguments in parentheses: #[other::path(...)] @3-10"},
  };
  for (const Case& c : cases) {
    Recorder r;
    EXPECT_EQ(describe(r.run(c.source)), c.expected) << c.source;
    EXPECT_TRUE(r.keys.empty()) << c.source;
  }
}

TEST(AttrArgs, FailuresEndTheList) {
  struct Case {
    const char* source;
    const char* expected;
    size_t keys_seen;
  };
  const Case cases[] = {
      // The handler reads nothing after `transparent`; the reader stops at `=`.
      {"#[tarvo(flag = true, a = 1)]", "expected `,` @14-14", 1},
      {"#[tarvo(a)]", "unexpected end of input, expected `=` @10-10", 1},
      {"#[tarvo(a x, flag)]", "expected `=` @11-11", 1},
      {"#[tarvo(list(), flag)]", "unexpected end of input, expected identifier @14-14", 1},
      {"#[tarvo(1)]", "expected identifier @9-9", 0},
      {"#[tarvo(list = 1)]", "expected parentheses @14-14", 1},
      {"#[tarvo(a = , flag)]", "", 1},
      {"#[tarvo(bad = \"t\", flag)]", "bad key @9-15", 1},
      {"#[tarvo(list(a, flag), flag)]", "expected `=` @15-15", 2},
  };
  for (const Case& c : cases) {
    Recorder r;
    const std::string got = describe(r.run(c.source));
    if (*c.expected) {
      EXPECT_EQ(got, c.expected) << c.source;
    } else {
      EXPECT_NE(got, "ok") << c.source;
    }
    EXPECT_EQ(r.keys.size(), c.keys_seen) << c.source;
  }
}

TEST(AttrArgs, ItemErrorSpansKeyToLastTokenRead) {
  std::vector<std::string> seen;
  const AttributeNode attr = attribute(R"(#[tarvo(untagged, tag = "t", a::b)])");
  std::optional<SyntaxError> err = parse_nested_args(attr, [&](NestedMetaItem& item) -> std::optional<SyntaxError> {
    if (!path_is_ident(item.path(), "untagged") && !path_is_ident(item.path(), "tag")) {
      seen.push_back(describe(item.error("unknown")));
      return std::nullopt;
    }
    if (path_is_ident(item.path(), "tag")) {
      Result<ParseStream*> value = item.value();
      EXPECT_TRUE(value.ok());
      EXPECT_TRUE((*value)->parse_expr().ok());
    }
    seen.push_back(describe(item.error("e")));
    return std::nullopt;
  });
  EXPECT_FALSE(err);
  EXPECT_EQ(seen, (std::vector<std::string>{"e @9-9", "e @19-25", "unknown @30-33"}));
}

TEST(AttrArgs, LookaheadProbeNamesWhatItTested) {
  struct Case {
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      {"#[tarvo(rename)]", "unexpected end of input, expected `=` or parentheses @15-15"},
      {"#[tarvo(rename \"x\")]", "expected `=` or parentheses @16-16"},
      {"#[tarvo(rename[x])]", "expected `=` or parentheses @15-15"},
  };
  for (const Case& c : cases) {
    const AttributeNode attr = attribute(c.source);
    std::optional<SyntaxError> err = parse_nested_args(attr, [](NestedMetaItem& item) -> std::optional<SyntaxError> {
      LookaheadProbe probe(item.input());
      if (probe.peek_punct('=') || probe.peek_group(GroupDelimiter::Parenthesis)) return std::nullopt;
      return probe.error();
    });
    EXPECT_EQ(describe(err), c.expected) << c.source;
  }

  const TokenSeq none;
  ParseStream end(none, SourceSpan::call_site());
  LookaheadProbe three(end);
  three.peek_ident("crate");
  three.peek_group(GroupDelimiter::Bracket);
  three.peek_group(GroupDelimiter::Brace);
  three.peek_ident("crate");
  EXPECT_EQ(three.error().first_text(),
            "unexpected end of input, expected `crate`, square brackets, or curly braces");
  LookaheadProbe one(end);
  one.peek_punct(',');
  EXPECT_EQ(one.error().first_text(), "unexpected end of input, expected `,`");
}

TEST(PathQuery, PathIsIdentAndTokensToText) {
  struct Case {
    const char* source;
    bool is_rename;
  };
  const Case cases[] = {
      {"rename", true}, {"tarvo::rename", false}, {"::rename", false}, {"rename<T>", false}, {"r#rename", false},
  };
  for (const Case& c : cases) {
    Result<TokenSeq> tokens = lex(c.source);
    ASSERT_TRUE(tokens.ok());
    Result<PathNode> path = parse_path(*tokens);
    ASSERT_TRUE(path.ok()) << c.source;
    EXPECT_EQ(path_is_ident(*path, "rename"), c.is_rename) << c.source;
  }

  Result<TokenSeq> tokens = lex("foo :: r#bar<'a>(x, [1u8]) {}");
  ASSERT_TRUE(tokens.ok());
  EXPECT_EQ(tokens_to_text(*tokens), "foo : : r#bar < ' a > (x , [1u8]) {}");
}

}  // namespace
}  // namespace tarvo
