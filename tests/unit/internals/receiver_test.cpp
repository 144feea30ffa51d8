// Self rewriting: the printed result of every rewrite rule and the spans
// the inserted tokens carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internals/receiver.h"
#include "model_fixture.h"
#include "syntax/lexer.h"
#include "syntax/parser.h"

namespace tarvo {
namespace {

using testing::normal;
using testing::printed;

TokenSeq lex_ok(std::string_view src) {
  Result<TokenSeq> toks = lex(src);
  EXPECT_TRUE(toks.ok()) << src;
  return toks.ok() ? std::move(*toks) : TokenSeq{};
}

InputItem rewritten(std::string_view src) {
  Result<InputItem> item = parse_input_item(lex_ok(src));
  EXPECT_TRUE(item.ok()) << src << ": " << (item.ok() ? "" : item.error().first_text());
  if (!item.ok()) return InputItem{};
  receiver::replace_receiver(*item);
  return std::move(*item);
}


const FieldDecl& field(const InputItem& item, size_t i) { return item.body.fields.fields.items.at(i); }

struct Flat {
  std::string text;
  SourceSpan span;
};
// One entry per token, groups opened into their delimiters.
void flatten(const TokenSeq& seq, std::vector<Flat>& out) {
  for (const TokenTree& t : seq) {
    if (const GroupToken* g = t.group()) {
      out.push_back({"group", g->span});
      flatten(g->stream, out);
    } else if (const IdentToken* i = t.ident()) {
      out.push_back({i->text, i->span});
    } else if (const PunctToken* p = t.punct()) {
      out.push_back({std::string(1, p->ch), p->span});
    } else {
      out.push_back({t.literal()->text, t.span()});
    }
  }
}
std::vector<Flat> flat_tokens(const TypeNode& ty) {
  std::vector<Flat> out;
  flatten(to_token_seq(ty), out);
  return out;
}

std::string at(SourceSpan s) { return std::to_string(s.line) + ":" + std::to_string(s.column); }

constexpr std::string_view kNode = R"(struct Node<'a, T: From<Self> = Self>
where
    T: Into<Self>,
    'a: 'a,
{
    next: Option<Box<Self>>,
    buf: [u8; Self::LEN],
    out: <Self as Iterator>::Item,
    f: fn(Self) -> Self,
    d: Box<dyn Trait<Assoc = Self>>,
    c: Box<dyn Trait<Assoc: Bound<Self>>>,
    m: my_macro!(Self),
    lead: ::Self,
    other: other::Self,
    len: [u8; Self as usize],
    args: Self<u8>,
    tuple: (Self, &'a Self, *const Self, [Self]),
    call: [u8; size_of::<Self>() + Self::N * (Self::M)],
    closure: Box<dyn Fn(Self) -> Self>,
    konst: Wrap<{ Self::N }>,
    walk: [u8; !Self::A.0 as usize + Self::B[Self::C] + { Self::D } + Self::E.len() + m!(Self)],
})";

TEST(ReceiverTest, RewritesEveryFormAsPrinted) {
  InputItem item = rewritten(kNode);
  const std::vector<std::pair<size_t, std::string_view>> cases = {
      {0, "Option<Box<Node<'a, T>>>"},
      {1, "[u8; <Node<'a, T>>::LEN]"},
      {2, "<Node<'a, T> as Iterator>::Item"},
      {3, "fn(Node<'a, T>) -> Node<'a, T>"},
      {4, "Box<dyn Trait<Assoc = Node<'a, T>>>"},
      {5, "Box<dyn Trait<Assoc: Bound<Self>>>"},
      {6, "my_macro!(Self)"},
      {7, "::Self"},
      {8, "other::Self"},
      {9, "[u8; Node::<'a, T> as usize]"},
      {10, "Node::<'a, T>"},
      {11, "(Node<'a, T>, &'a Node<'a, T>, *const Node<'a, T>, [Node<'a, T>])"},
      {12, "[u8; size_of::<Node<'a, T>>() + <Node<'a, T>>::N * (<Node<'a, T>>::M)]"},
      {13, "Box<dyn Fn(Node<'a, T>) -> Node<'a, T>>"},
      {14, "Wrap<{ Self::N }>"},
      // Blocks, method calls and macros in an array length are left alone.
      {15, "[u8; !<Node<'a, T>>::A.0 as usize + <Node<'a, T>>::B[<Node<'a, T>>::C] + { Self::D } + Self::E.len() + "
           "m!(Self)]"},
  };
  for (const auto& [i, expected] : cases) {
    EXPECT_EQ(printed(field(item, i).type), normal(expected)) << "field " << i;
  }
}

TEST(ReceiverTest, GenericsBoundsAndWhereClause) {
  InputItem item = rewritten(kNode);
  const GenericParamDecl& t = item.generics.params.items.at(1);
  // Defaults are not visited.
  EXPECT_EQ(printed(t), normal("T: From<Node<'a, T>> = Self"));
  ASSERT_TRUE(item.generics.where_clause.has_value());
  const auto& preds = item.generics.where_clause->predicates.items;
  EXPECT_EQ(printed(preds.at(0)), normal("T: Into<Node<'a, T>>"));
  EXPECT_EQ(printed(preds.at(1)), normal("'a: 'a"));
}

TEST(ReceiverTest, BareSelfTakesTheSpanOfSelf) {
  InputItem item = rewritten(kNode);
  // `next: Option<Box<Self>>` on line 6; `Self` at column 22.
  std::vector<Flat> toks = flat_tokens(field(item, 0).type);
  ASSERT_EQ(toks.size(), 13u);  // Option < Box < Node < ' a , T > > >
  for (size_t i = 4; i <= 10; ++i) EXPECT_EQ(at(toks[i].span), "6:22") << toks[i].text;
  EXPECT_EQ(at(toks[0].span), "6:11");
  EXPECT_EQ(at(toks[12].span), "6:27");
}

TEST(ReceiverTest, QualifiedSelfSpans) {
  InputItem item = rewritten(kNode);
  // `buf: [u8; Self::LEN]` on line 7: `Self` at 15, `::` at 19-20, `LEN` at 21.
  std::vector<Flat> toks = flat_tokens(field(item, 1).type);
  // group u8 ; < Node < ' a , T > > : : LEN
  ASSERT_EQ(toks.size(), 15u);
  EXPECT_EQ(toks[3].text, "<");
  for (size_t i = 3; i <= 11; ++i) EXPECT_EQ(at(toks[i].span), "7:15") << i << " " << toks[i].text;
  EXPECT_EQ(toks[12].text, ":");
  EXPECT_EQ(at(toks[12].span), "7:19");
  EXPECT_EQ(at(toks[13].span), "7:20");
  EXPECT_EQ(at(toks[14].span), "7:21");
}

TEST(ReceiverTest, ExpressionSelfGetsTurbofishAtCallSite) {
  InputItem item = rewritten(kNode);
  // `len: [u8; Self as usize]` on line 15: `Self` at 15.
  std::vector<Flat> toks = flat_tokens(field(item, 9).type);
  // group u8 ; Node : : < ' a , T > as usize
  ASSERT_GE(toks.size(), 12u);
  EXPECT_EQ(toks[3].text, "Node");
  EXPECT_EQ(at(toks[3].span), "15:15");
  EXPECT_TRUE(toks[4].span.is_call_site());
  EXPECT_TRUE(toks[5].span.is_call_site());
  for (size_t i = 6; i <= 11; ++i) EXPECT_EQ(at(toks[i].span), "15:15") << toks[i].text;
}

TEST(ReceiverTest, ItemsWithoutParameters) {
  InputItem unit = rewritten("struct Unit where [u8; Self::N]: Sized, [u8; Self]: Sized;");
  ASSERT_TRUE(unit.generics.where_clause.has_value());
  const auto& preds = unit.generics.where_clause->predicates.items;
  ASSERT_EQ(preds.size(), 2u);
  EXPECT_EQ(printed(preds[0].bounded), normal("[u8; <Unit>::N]"));
  EXPECT_EQ(printed(preds[1].bounded), normal("[u8; Unit]"));

  InputItem tuple = rewritten("struct r#Raw(Box<Self>, [u8; Self::N]);");
  EXPECT_EQ(printed(field(tuple, 0).type), normal("Box<r#Raw>"));
  EXPECT_EQ(printed(field(tuple, 1).type), normal("[u8; <r#Raw>::N]"));
}

TEST(ReceiverTest, EnumFieldsAreRewrittenUnionFieldsAreNot) {
  InputItem e = rewritten("enum E<T> { A(Box<Self>), B { x: Vec<Self> }, C }");
  const auto& vs = e.body.variants.items;
  EXPECT_EQ(printed(vs[0].fields.fields.items[0].type), normal("Box<E<T>>"));
  EXPECT_EQ(printed(vs[1].fields.fields.items[0].type), normal("Vec<E<T>>"));

  InputItem u = rewritten("union U<T> where T: From<Self> { a: *const Self }");
  EXPECT_EQ(printed(field(u, 0).type), normal("*const Self"));
  // The generics of a union are still rewritten; only its body is not.
  EXPECT_EQ(printed(u.generics.where_clause->predicates.items[0]), normal("T: From<U<T>>"));
}

TEST(ReceiverTest, ConstAndLifetimeParametersKeepTheirOrder) {
  InputItem item = rewritten("struct S<T, const N: usize, 'a> { x: &'a Self }");
  EXPECT_EQ(printed(field(item, 0).type), normal("&'a S<'a, T, N>"));
}

}  // namespace
}  // namespace tarvo
