// The token buffer that carries tokens between the compiler bridge and the
// engine: decoding rejects malformed input, encoding packs call-site runs
// into source text exactly where text re-lexes to the same tokens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "c_abi.h"

namespace tarvo {
namespace {

// Handle 0 stands for the call site in these tests, and it is the default of the builders below. A
// nonzero handle marks a token with a span of its own, which must not be turned into text.
SourceSpan at(uint32_t handle) {
  SourceSpan s;
  s.handle = handle;
  return s;
}

TokenTree ident(const char* text, uint32_t h = 0) { return IdentToken(text, at(h)); }
TokenTree lit(const char* text, uint32_t h = 0) { return LiteralToken(text, at(h)); }
TokenTree joint(char c, uint32_t h = 0) { return PunctToken(c, PunctSpacing::Joint, at(h)); }
TokenTree alone(char c, uint32_t h = 0) { return PunctToken(c, PunctSpacing::Alone, at(h)); }
TokenTree group(GroupDelimiter d, TokenSeq inner, uint32_t h = 0) { return GroupToken{d, std::move(inner), at(h)}; }

TokenSeq seq(std::initializer_list<TokenTree> trees) {
  TokenSeq s;
  for (const TokenTree& t : trees) s.trees().push_back(t);
  return s;
}

// The records of an encoded buffer in a readable form: `text"..."` for a
// TEXT record, `ident@1(x)`, `punct@0('J)`, `lit@2(1u8)`, `(@0 ... )`.
std::string records(std::string_view buf) {
  std::string out;
  size_t pos = 0;
  // Numbers are stored seven bits per byte, lowest bits first, with the high bit set while more
  // bytes follow. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
  auto number = [&] {
    uint32_t v = 0;
    for (int shift = 0;; shift += 7) {
      uint8_t b = static_cast<uint8_t>(buf.at(pos++));
      v |= uint32_t(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
  };
  auto text = [&] {
    // The length has to be read first, since reading it moves `pos` to the first byte of the text.
    uint32_t n = number();
    std::string s(buf.substr(pos, n));
    pos += n;
    return s;
  };
  while (pos < buf.size()) {
    char tag = buf[pos++];
    // Records are separated by one space, with none after an opening parenthesis or before a
    // closing one.
    if (!out.empty() && out.back() != '(' && tag != 0x06) out += ' ';
    switch (tag) {
      // The handle is read into a local before the string is built: both `number` and `text` move
      // `pos`, and C++ does not fix the order in which the operands of `+` are evaluated.
      case 0x01: { uint32_t h = number(); out += "ident@" + std::to_string(h) + "(" + text() + ")"; break; }
      // The tag itself carries the spacing, 0x03 for joint and 0x02 for alone, and the character
      // is a single byte with no length.
      case 0x02: case 0x03: {
        bool j = tag == 0x03;
        uint32_t h = number();
        out += "punct@" + std::to_string(h) + "(" + buf[pos++] + (j ? "J" : "A") + ")";
        break;
      }
      case 0x04: { uint32_t h = number(); out += "lit@" + std::to_string(h) + "(" + text() + ")"; break; }
      // The delimiter byte comes before the handle and picks from `({[~`, so 2 shows as `[` and 3,
      // the invisible group, as `~`. The contents follow as ordinary records until tag 0x06.
      case 0x05: { char d = "({[~"[static_cast<int>(buf[pos++])]; out += std::string(1, d) + "@" + std::to_string(number()) + "("; break; }
      case 0x06: out += ")"; break;
      case 0x07: out += "text\"" + text() + "\""; break;
      // The length of an unknown record cannot be told, so reading ends here.
      default: return out + " <bad tag>";
    }
  }
  return out;
}

// Tree structure and handles, for comparing a decoded sequence.
std::string dump(const TokenSeq& s) {
  std::string out;
  for (const TokenTree& t : s) {
    if (const IdentToken* i = t.ident()) out += "i" + std::to_string(i->span.handle) + ":" + i->text + " ";
    if (const LiteralToken* l = t.literal()) out += "l" + std::to_string(l->span.handle) + ":" + l->text + " ";
    if (const PunctToken* p = t.punct()) {
      out += "p" + std::to_string(p->span.handle) + ":" + p->ch + (p->spacing == PunctSpacing::Joint ? "J " : "A ");
    }
    if (const GroupToken* g = t.group()) {
      out += "g" + std::to_string(g->span.handle) + std::to_string(static_cast<int>(g->delimiter)) + "[ " +
             dump(g->stream) + "] ";
    }
  }
  return out;
}

TEST(TokenBuffer, SpannedTokensGoOneByOneAndDecodeBackUnchanged) {
  // No token here has handle 0, so nothing may be packed into text and the whole input can be
  // decoded again. Handle 300 needs two bytes, which exercises the multi-byte form of numbers.
  TokenSeq input = seq({alone('#', 1),
                        group(GroupDelimiter::Bracket, seq({ident("doc", 3), alone('=', 4), lit("r#\"x\"#", 5)}), 2),
                        ident("r#type", 6), joint(':', 7), alone(':', 8), joint('\'', 9), ident("a", 10),
                        group(GroupDelimiter::None, seq({ident("u8", 12)}), 11), ident("x", 300)});
  std::string buf = c_abi::encode_tokens(input);
  EXPECT_EQ(records(buf),
            "punct@1(#A) [@2(ident@3(doc) punct@4(=A) lit@5(r#\"x\"#)) ident@6(r#type) punct@7(:J) punct@8(:A) "
            "punct@9('J) ident@10(a) ~@11(ident@12(u8)) ident@300(x)");
  std::optional<TokenSeq> back = c_abi::decode_tokens(buf);
  ASSERT_TRUE(back);
  // Comparing dumps covers nesting, text, spacing and handles together.
  EXPECT_EQ(dump(*back), dump(input));
}

TEST(TokenBuffer, CallSiteRunsBecomeTextThatRelexesToTheSameTokens) {
  struct Case {
    const char* name;
    TokenSeq tokens;
    const char* expected;
  };
  // Text can replace tokens only if lexing it gives back the same spacing. `+` and `=` that are
  // both alone are written `+ =`, since `+=` would make the first joint. A joint punctuation with
  // no punctuation after it in the same text cannot show its spacing, so it becomes a record; the
  // exception is a quote before a plain identifier, which reads as a lifetime. For `//` the first
  // slash becomes a record and the second goes out as text, so no comment starts. `-1` would come
  // back as `-` and `1`.
  const Case cases[] = {
      {"operators and paths join, others are spaced",
       seq({joint(':'), alone(':'), ident("core"), joint('='), alone('>'), alone('+'), alone('='), lit("1u8")}),
       "text\":: core => + = 1u8\""},
      {"a lifetime is a joint quote before an identifier", seq({alone('&'), joint('\''), ident("de"), ident("str")}),
       "text\"& 'de str\""},
      {"whole groups of call-site tokens are text",
       seq({ident("f"), group(GroupDelimiter::Parenthesis, seq({ident("a"), alone(','), group(GroupDelimiter::Brace, {})}))}),
       "text\"f (a , {})\""},
      {"a spanned token splits the run", seq({ident("a"), ident("b", 4), ident("c")}),
       "text\"a\" ident@4(b) text\"c\""},
      {"a call-site group with a spanned token inside is a group record",
       seq({group(GroupDelimiter::Brace, seq({ident("a"), ident("b", 2), ident("c")}))}),
       "{@0(text\"a\" ident@2(b) text\"c\")"},
      {"an invisible group is never text", seq({group(GroupDelimiter::None, seq({ident("a"), ident("b")}))}),
       "~@0(text\"a b\")"},
      {"a joint punctuation before a non-punctuation keeps its spacing", seq({joint('+'), ident("x")}),
       "punct@0(+J) text\"x\""},
      {"a joint punctuation at the end keeps its spacing", seq({ident("x"), joint('+')}), "text\"x\" punct@0(+J)"},
      {"a joint punctuation before a spanned one keeps its spacing", seq({joint('='), alone('>', 3)}),
       "punct@0(=J) punct@3(>A)"},
      {"no comment is opened", seq({joint('/'), alone('/'), joint('/'), alone('*')}),
       "punct@0(/J) text\"/\" punct@0(/J) text\"*\""},
      {"a lone quote or a quote before a raw identifier does not lex",
       seq({alone('\''), joint('\''), ident("r#a")}), "punct@0('A) punct@0('J) text\"r#a\""},
      {"a negative literal would lex as two tokens", seq({lit("-1"), lit("2")}), "lit@0(-1) text\"2\""},
      {"an identifier that is not plain ASCII goes alone", seq({ident("\xc3\xa9t\xc3\xa9"), ident("r#b")}),
       "ident@0(\xc3\xa9t\xc3\xa9) text\"r#b\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(records(c_abi::encode_tokens(c.tokens)), c.expected) << c.name;
  }
}

TEST(TokenBuffer, MalformedInputIsRejected) {
  // The explicit lengths keep the zero bytes in the views. In the second case the literal is split
  // before `ab` because a hex escape would otherwise swallow those letters as digits; it announces
  // 5 bytes of text and holds 2. The oversized handle has five bytes that all ask for another,
  // which already passes 32 bits.
  const std::string_view cases[] = {
      std::string_view("\x01\x01", 2),              // identifier without its text
      std::string_view("\x01\x01\x05" "ab", 5),      // text shorter than its length
      std::string_view("\x01\x01\x00", 3),          // empty identifier
      std::string_view("\x05\x00\x01", 3),          // group never closed
      std::string_view("\x06", 1),                  // close without open
      std::string_view("\x05\x07\x01\x06", 4),      // unknown delimiter
      std::string_view("\x07\x01x", 3),             // text records only go out
      std::string_view("\x09", 1),                  // unknown tag
      std::string_view("\x02\xff\xff\xff\xff\xff\x01+", 8),  // handle beyond 32 bits
      std::string_view("\x02\x01", 2),              // punctuation without its character
  };
  for (std::string_view c : cases) {
    EXPECT_FALSE(c_abi::decode_tokens(c)) << records(c);
  }
  // An empty buffer is well formed and simply holds no records, so it must not be confused with a
  // rejected one.
  EXPECT_TRUE(c_abi::decode_tokens(""));
}

TEST(TokenBuffer, EntryReportsFaultsAndEchoes) {
  uint8_t* out = nullptr;
  size_t len = 0;
  const uint8_t bad[] = {0x06};
  // The single byte is a group close with nothing open. A fault also hands back a buffer, holding
  // the message, and the caller has to release it.
  EXPECT_EQ(tarvo_expand(TARVO_EXPAND_ECHO, bad, sizeof bad, &out, &len), TARVO_STATUS_FAULT);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), len),
            "tarvo_derive: malformed token buffer from the compiler bridge");
  // Freed before the next call, which stores a new pointer in `out`.
  tarvo_free(out);

  // An unknown mode is reported as a fault through the status, even with no input.
  EXPECT_EQ(tarvo_expand(7, nullptr, 0, &out, &len), TARVO_STATUS_FAULT);
  tarvo_free(out);

  std::string in = c_abi::encode_tokens(seq({ident("a", 1), alone(';', 2)}));
  ASSERT_EQ(tarvo_expand(TARVO_EXPAND_ECHO, reinterpret_cast<const uint8_t*>(in.data()), in.size(), &out, &len),
            TARVO_STATUS_TOKENS);
  // Echo mode returns the input twice, in two invisible groups: first with its own handles 1 and
  // 2, then at the call site, where both tokens pack into the text `a ;`. `records` reads directly
  // from `out`, so the buffer is freed only afterwards.
  EXPECT_EQ(records(std::string_view(reinterpret_cast<char*>(out), len)),
            "~@0(ident@1(a) punct@2(;A)) ~@0(text\"a ;\")");
  tarvo_free(out);

  ASSERT_EQ(tarvo_expand(TARVO_EXPAND_STOP_ECHO, reinterpret_cast<const uint8_t*>(in.data()), in.size(), &out, &len),
            TARVO_STATUS_STOP);
  // On a stop the buffer holds plain message text, here the printed tokens, and not encoded
  // records.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), len), "a ;");
  tarvo_free(out);
}

}  // namespace
}  // namespace tarvo
