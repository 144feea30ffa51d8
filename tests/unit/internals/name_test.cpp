#include "internals/name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "internals/symbol.h"
#include "syntax/parser.h"

namespace tarvo {
namespace {

using name::MultiName;
using name::Name;
using name::NameSet;

SourceSpan at(uint32_t line, uint32_t column) { return SourceSpan{1, line, column, line, column + 1}; }

std::vector<std::string> texts(const NameSet& set) {
  std::vector<std::string> out;
  for (const Name& n : set) out.push_back(n.value);
  return out;
}

// Stand-ins for the attribute slots: consumed by `get`.
struct NameSlot {
  std::optional<Name> value;
  std::optional<Name> get() && { return std::move(value); }
};
struct AliasSlot {
  std::vector<Name> values;
  std::vector<Name> get() && { return std::move(values); }
};

TEST(Name, EqualityAndOrderIgnoreSpanAndAreByteWise) {
  EXPECT_EQ(Name("a", at(1, 1)), Name("a", at(9, 9)));
  EXPECT_LT(Name("B", at(1, 1)), Name("a", at(1, 1)));
  EXPECT_LT(Name("z", at(1, 1)), Name("ä", at(1, 1)));  // bytes >= 0x80 sort after ASCII
  NameSet set{Name("b", at(1, 1)), Name("B", at(1, 2)), Name("a", at(1, 3))};
  EXPECT_EQ(texts(set), (std::vector<std::string>{"B", "a", "b"}));
}

TEST(Name, FromTokensKeepsTextAndSpan) {
  Name from_ident(IdentToken("r#type", at(2, 5)));
  EXPECT_EQ(from_ident.value, "r#type");
  EXPECT_EQ(from_ident.span, at(2, 5));

  StrLitNode lit;
  lit.token = LiteralToken("\"a\\\"b\\n\"", at(3, 7));
  Name from_lit(lit);
  EXPECT_EQ(from_lit.value, "a\"b\n");
  EXPECT_EQ(from_lit.span, at(3, 7));
}

TEST(Name, EmitsOneStringLiteralAtItsSpan) {
  TokenSeq out;
  Name("say \"hi\"", at(4, 2)).to_tokens(out);
  ASSERT_EQ(out.size(), 1u);
  const LiteralToken* lit = out[0].literal();
  ASSERT_NE(lit, nullptr);
  EXPECT_EQ(lit->kind(), LiteralKind::Str);
  EXPECT_EQ(lit->span, at(4, 2));
  StrLitNode back;
  back.token = *lit;
  EXPECT_EQ(str_lit_value(back), "say \"hi\"");
}

TEST(MultiName, FromSlotsTakesExplicitSidesAndFirstOfEqualAliases) {
  Name source("field", at(1, 1));
  MultiName names = MultiName::from_attrs(source, NameSlot{Name("s", at(2, 1))}, NameSlot{},
                                          AliasSlot{{Name("x", at(3, 1)), Name("y", at(3, 5)), Name("x", at(3, 9))}});
  EXPECT_EQ(names.serialize_name().value, "s");
  EXPECT_EQ(names.serialize_name().span, at(2, 1));
  EXPECT_TRUE(names.serialize_explicit);
  EXPECT_EQ(names.deserialize_name().value, "field");
  EXPECT_EQ(names.deserialize_name().span, at(1, 1));
  EXPECT_FALSE(names.deserialize_explicit);
  EXPECT_EQ(texts(names.deserialize_aliases), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(names.deserialize_aliases.begin()->span, at(3, 1));
}

TEST(MultiName, WithoutAliasSlotTheSetStaysEmpty) {
  MultiName names = MultiName::from_attrs(Name("Outer", at(1, 1)), NameSlot{}, NameSlot{Name("in", at(2, 2))});
  EXPECT_EQ(names.serialize_name().value, "Outer");
  EXPECT_FALSE(names.serialize_explicit);
  EXPECT_EQ(names.deserialize_name().value, "in");
  EXPECT_TRUE(names.deserialize_explicit);
  EXPECT_TRUE(names.deserialize_aliases.empty());
}

TEST(Symbol, PathEqualsKeywordOnlyAsOneBareWord) {
  const PathNode bare = PathNode::from_ident(IdentToken("rename", at(1, 1)));
  EXPECT_TRUE(bare == symbol::RENAME);
  EXPECT_TRUE(symbol::RENAME == bare);
  EXPECT_FALSE(bare != symbol::RENAME);
  EXPECT_FALSE(bare == symbol::RENAME_ALL);

  PathNode qualified = PathNode::from_ident(IdentToken("tarvo", at(1, 1)));
  qualified.push_segment(IdentToken("rename", at(1, 8)), at(1, 6));
  EXPECT_FALSE(qualified == symbol::RENAME);

  PathNode leading = bare;
  leading.leading.emplace();
  EXPECT_FALSE(leading == symbol::RENAME);

  PathNode with_args = bare;
  with_args.segments.items.front().args.kind = PathArguments::Kind::Angle;
  EXPECT_FALSE(with_args == symbol::RENAME);
}

TEST(Symbol, TextAndIdentComparison) {
  EXPECT_EQ(symbol::SKIP_SERIALIZING_IF.text(), "skip_serializing_if");
  EXPECT_EQ(std::string_view(symbol::CRATE), "crate");
  EXPECT_TRUE(IdentToken("crate", at(1, 1)) == symbol::CRATE);
  EXPECT_FALSE(IdentToken("r#crate", at(1, 1)) == symbol::CRATE);
}

}  // namespace
}  // namespace tarvo
