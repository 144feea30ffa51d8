#include "internals/mod.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TypeNode path_type(const char* ident) {
  TypePathNode ty;
  ty.path = PathNode::from_ident(IdentToken(ident, SourceSpan::call_site()));
  return ty;
}

TEST(Ungroup, LooksThroughInvisibleGroupsOnly) {
  TypeNode inner = path_type("str");
  TypeNode twice = TypeGroup{Delim{}, Box<TypeNode>(TypeGroup{Delim{}, Box<TypeNode>(inner)})};
  const TypePathNode* found = ungroup(twice).as<TypePathNode>();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->path.segments.items.front().ident.text, "str");

  TypeNode paren = TypeParen{Delim{}, Box<TypeNode>(inner)};
  EXPECT_EQ(&ungroup(paren), &paren);
  TypeNode group_of_paren = TypeGroup{Delim{}, Box<TypeNode>(paren)};
  EXPECT_NE(ungroup(group_of_paren).as<TypeParen>(), nullptr);

  EXPECT_EQ(&ungroup(inner), &inner);
}

}  // namespace
}  // namespace tarvo
