/*
 * Moves token trees over a C boundary as a flat buffer of tagged records and runs the requested
 * expansion between decoding and encoding. Decoding rebuilds nesting from open and close records.
 * Encoding takes two passes: `plan_text` marks the trees that source text can represent without
 * loss, then `encode_level` writes runs of those as text and the rest as records. Both passes must
 * count groups in the same order, since the plan is matched to the trees by position. Replies are
 * allocated with `malloc` and have to be released through `tarvo_free`.
 */
#include "c_abi.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "lib.h"
#include "syntax/text.h"

namespace tarvo::c_abi {
namespace {

// The first byte of a record, known to both ends of the bridge, so a value cannot change on one
// side alone. Identifiers and literals continue with handle, length and bytes, punctuation with
// handle and character, an opened group with delimiter and handle. A close has no payload, and
// text has a length and bytes but no handle.
enum Tag : uint8_t {
  kIdent = 0x01,
  kPunctAlone = 0x02,
  kPunctJoint = 0x03,
  kLiteral = 0x04,
  kGroupOpen = 0x05,
  kGroupClose = 0x06,
  kText = 0x07,
};

// ---- Reading -------------------------------------------------------------

// A cursor over the input records; every read checks the bounds.
class Reader {
 public:
  // Keeps a view, so the buffer must outlive the reader.
  explicit Reader(std::string_view buf) : buf_(buf) {}
  bool done() const { return pos_ == buf_.size(); }

  bool byte(uint8_t& out) {
    if (pos_ >= buf_.size()) return false;
    out = static_cast<uint8_t>(buf_[pos_++]);
    return true;
  }

  // Seven bits per byte, lowest first, with the high bit meaning that more follow: `AC 02` is 44 +
  // (2 << 7) = 300. At most five bytes are read. They can hold 35 bits, so the sum is kept in 64
  // bits to make a value beyond 32 bits detectable.
  bool number(uint32_t& out) {
    uint64_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      uint8_t b;
      if (!byte(b)) return false;
      value |= uint64_t(b & 0x7f) << shift;
      if ((b & 0x80) == 0) {
        if (value > UINT32_MAX) return false;
        out = static_cast<uint32_t>(value);
        return true;
      }
    }
    return false;
  }

  bool text(std::string& out) {
    uint32_t len;
    // Comparing with the bytes that remain avoids computing `pos_ + len`, which could wrap where
    // `size_t` is 32 bits wide.
    if (!number(len) || len > buf_.size() - pos_) return false;
    out.assign(buf_.substr(pos_, len));
    pos_ += len;
    return true;
  }

 private:
  std::string_view buf_;
  size_t pos_ = 0;
};

SourceSpan span_at(uint32_t handle) {
  SourceSpan s;
  s.handle = handle;
  return s;
}

// ---- Writing -------------------------------------------------------------

void put_number(std::string& out, uint32_t n) {
  // The inverse of `Reader::number`: 300 writes `AC`, its low seven bits with the high bit set,
  // and then `02`. Zero still takes one byte.
  while (n >= 0x80) {
    out.push_back(static_cast<char>((n & 0x7f) | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<char>(n));
}

void put_text(std::string& out, std::string_view text) {
  // The length goes out as 32 bits, so the text must be shorter than 4 GiB.
  put_number(out, static_cast<uint32_t>(text.size()));
  out.append(text);
}

bool is_punct_char(char c) {
  static constexpr std::string_view kPunct = "=<>!~+-*/%^&|@.,;:#$?'";
  return kPunct.find(c) != std::string_view::npos;
}

// Identifiers with other characters are not rejected, they just travel as records instead of text.
bool is_ascii_ident(std::string_view s) {
  if (s.empty()) return false;
  auto start = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto cont = [&](char c) { return start(c) || (c >= '0' && c <= '9'); };
  if (!start(s[0])) return false;
  for (char c : s.substr(1)) {
    if (!cont(c)) return false;
  }
  return true;
}

// Which trees of one level can go out as source text, and the same for
// every group of the level (in order), so that encoding reads each answer
// instead of working it out again for every enclosing group.
struct TextPlan {
  // `textual` has one flag per tree, but `groups` has one entry per group, so an index into one
  // does not fit the other. `all_textual` starts true, which lets an empty group count as textual.
  std::vector<bool> textual;
  std::vector<TextPlan> groups;
  bool all_textual = true;
};

TextPlan plan_text(const TokenSeq& seq) {
  TextPlan plan;
  const auto& trees = seq.trees();
  plan.textual.assign(trees.size(), false);
  for (const TokenTree& t : trees) {
    if (const GroupToken* g = t.group()) plan.groups.push_back(plan_text(g->stream));
  }
  // The nested plans were stored left to right, so the index starts past the end and counts down
  // with the loop.
  size_t group_index = plan.groups.size();
  // Right to left: a joint punctuation character is textual only when the
  // token it joins is.
  for (size_t i = trees.size(); i-- > 0;) {
    const TokenTree& t = trees[i];
    const TokenTree* next = i + 1 < trees.size() ? &trees[i + 1] : nullptr;
    bool next_textual = next && plan.textual[i + 1];
    bool ok = false;
    if (const GroupToken* g = t.group()) {
      const TextPlan& inner = plan.groups[--group_index];
      // A group without visible delimiters has no spelling in source text, and one record among
      // its contents forces the group itself to be a record.
      ok = g->span.handle == 0 && g->delimiter != GroupDelimiter::None && inner.all_textual;
    } else if (t.span().handle != 0) {
      ok = false;
    } else if (const IdentToken* id = t.ident()) {
      // For a raw identifier such as `r#type`, the part after the prefix is what gets checked.
      ok = is_ascii_ident(id->is_raw() ? id->unraw_text() : std::string_view(id->text));
    } else if (const LiteralToken* lit = t.literal()) {
      // Text such as `-1` would lex as a minus and a literal, two tokens in place of one.
      ok = !lit->text.empty() && lit->text[0] != '-';
    } else if (const PunctToken* p = t.punct()) {
      if (!is_punct_char(p->ch)) {
        ok = false;
      } else if (p->spacing == PunctSpacing::Alone) {
        // A lone quote does not lex.
        ok = p->ch != '\'';
      } else if (p->ch == '\'') {
        // This is the shape of a lifetime: a joint quote followed by an identifier, printed
        // together as `'a`.
        const IdentToken* id = next ? next->ident() : nullptr;
        ok = id && next_textual && !id->is_raw();
      } else {
        // Adjacent punctuation lexes as joint; `//` and `/*` would open a comment.
        const PunctToken* np = next ? next->punct() : nullptr;
        // A joint character with no punctuation after it, for instance the last one in a group,
        // fails here and keeps its spacing through a record.
        ok = np && next_textual && np->ch != '\'' &&
             !(p->ch == '/' && (np->ch == '/' || np->ch == '*'));
      }
    }
    plan.textual[i] = ok;
    if (!ok) plan.all_textual = false;
  }
  return plan;
}

void print_text(const TokenSeq& seq, std::string& out);

void print_tree(const TokenTree& t, std::string& out) {
  if (const IdentToken* id = t.ident()) {
    out += id->text;
  } else if (const PunctToken* p = t.punct()) {
    out.push_back(p->ch);
  } else if (const LiteralToken* lit = t.literal()) {
    out += lit->text;
  } else if (const GroupToken* g = t.group()) {
    out += open_delimiter_text(g->delimiter);
    print_text(g->stream, out);
    out += close_delimiter_text(g->delimiter);
  }
}

// Text of trees already known to be textual: a space between tokens except
// after a joint punctuation character.
void print_run(const std::vector<TokenTree>& trees, size_t begin, size_t end, std::string& out) {
  // For `a`, joint `-`, alone `>`, `b` the output is `a -> b`. A run does not end in a joint
  // character, because the plan accepts one only when its neighbour is textual too.
  for (size_t i = begin; i < end; ++i) {
    print_tree(trees[i], out);
    const PunctToken* p = trees[i].punct();
    if (i + 1 < end && !(p && p->spacing == PunctSpacing::Joint)) out.push_back(' ');
  }
}

void print_text(const TokenSeq& seq, std::string& out) { print_run(seq.trees(), 0, seq.size(), out); }

// Takes the longest textual run from the current position as one record, otherwise writes a single
// tree and moves on. `plan` must come from `plan_text` on this same sequence.
void encode_level(const TokenSeq& seq, const TextPlan& plan, std::string& out) {
  const auto& trees = seq.trees();
  size_t group_index = 0;
  std::string run;
  for (size_t i = 0; i < trees.size();) {
    if (plan.textual[i]) {
      size_t end = i;
      while (end < trees.size() && plan.textual[end]) {
        // Groups absorbed into a run still use up their plan. Without this step, the next group
        // written as a record would be encoded with the plan of an earlier one.
        if (trees[end].group()) ++group_index;
        ++end;
      }
      run.clear();
      print_run(trees, i, end, run);
      out.push_back(static_cast<char>(kText));
      put_text(out, run);
      i = end;
      continue;
    }
    const TokenTree& t = trees[i];
    if (const IdentToken* id = t.ident()) {
      out.push_back(static_cast<char>(kIdent));
      put_number(out, id->span.handle);
      put_text(out, id->text);
    } else if (const PunctToken* p = t.punct()) {
      out.push_back(static_cast<char>(p->spacing == PunctSpacing::Joint ? kPunctJoint : kPunctAlone));
      put_number(out, p->span.handle);
      out.push_back(p->ch);
    } else if (const LiteralToken* lit = t.literal()) {
      out.push_back(static_cast<char>(kLiteral));
      put_number(out, lit->span.handle);
      put_text(out, lit->text);
    } else if (const GroupToken* g = t.group()) {
      out.push_back(static_cast<char>(kGroupOpen));
      out.push_back(static_cast<char>(g->delimiter));
      put_number(out, g->span.handle);
      // The contents are written in place without a length; the close record that follows marks
      // their end.
      encode_level(g->stream, plan.groups[group_index++], out);
      out.push_back(static_cast<char>(kGroupClose));
    }
    ++i;
  }
}

// Rebuilds the tree with call-site spans at every depth and leaves the input untouched.
TokenSeq at_call_site(const TokenSeq& seq) {
  TokenSeq out;
  out.reserve(seq.size());
  for (const TokenTree& t : seq) {
    if (const GroupToken* g = t.group()) {
      out.trees().emplace_back(GroupToken{g->delimiter, at_call_site(g->stream), SourceSpan::call_site()});
    } else {
      out.trees().push_back(t);
      out.trees().back().set_span(SourceSpan::call_site());
    }
  }
  return out;
}

// Uses `malloc` to match the `free` in `tarvo_free`. Empty data gives null without allocating, and
// a failed allocation throws for `tarvo_expand` to turn into a fault.
uint8_t* copy_out(std::string_view data) {
  if (data.empty()) return nullptr;
  auto* buf = static_cast<uint8_t*>(std::malloc(data.size()));
  if (!buf) throw std::bad_alloc();
  std::memcpy(buf, data.data(), data.size());
  return buf;
}

}  // namespace

// Nesting is tracked on an explicit stack instead of by recursion. An empty buffer decodes to an
// empty sequence, while a truncated record, unknown tag or unbalanced group gives no result.
std::optional<TokenSeq> decode_tokens(std::string_view buffer) {
  Reader r(buffer);
  TokenSeq root;
  // The open groups, innermost last; the sequence being filled is the
  // innermost group's stream, or `root`.
  std::vector<GroupToken> open;
  // Looked up anew for each token, because opening or closing a group changes the destination and
  // may move the stack's elements.
  auto target = [&]() -> std::vector<TokenTree>& { return open.empty() ? root.trees() : open.back().stream.trees(); };
  while (!r.done()) {
    uint8_t tag = 0;
    uint32_t handle = 0;
    r.byte(tag);
    switch (tag) {
      case kIdent:
      case kLiteral: {
        std::string text;
        if (!r.number(handle) || !r.text(text) || text.empty()) return std::nullopt;
        if (tag == kIdent) {
          target().emplace_back(IdentToken(std::move(text), span_at(handle)));
        } else {
          target().emplace_back(LiteralToken(std::move(text), span_at(handle)));
        }
        break;
      }
      case kPunctAlone:
      case kPunctJoint: {
        uint8_t ch;
        if (!r.number(handle) || !r.byte(ch)) return std::nullopt;
        PunctSpacing spacing = tag == kPunctJoint ? PunctSpacing::Joint : PunctSpacing::Alone;
        target().emplace_back(PunctToken(static_cast<char>(ch), spacing, span_at(handle)));
        break;
      }
      case kGroupOpen: {
        uint8_t delim;
        // The range is checked before the cast, which relies on `None` being the highest delimiter
        // value.
        if (!r.byte(delim) || delim > static_cast<uint8_t>(GroupDelimiter::None) || !r.number(handle)) {
          return std::nullopt;
        }
        open.push_back(GroupToken{static_cast<GroupDelimiter>(delim), TokenSeq(), span_at(handle)});
        break;
      }
      case kGroupClose: {
        if (open.empty()) return std::nullopt;
        // The group has to leave the stack before `target()` is asked, so that it lands in its
        // parent and not in itself.
        GroupToken g = std::move(open.back());
        open.pop_back();
        target().emplace_back(std::move(g));
        break;
      }
      default:
        // TEXT records go only from the engine to the compiler.
        return std::nullopt;
    }
  }
  // Input that ends inside an open group is malformed.
  if (!open.empty()) return std::nullopt;
  return root;
}

std::string encode_tokens(const TokenSeq& seq) {
  std::string out;
  encode_level(seq, plan_text(seq), out);
  return out;
}

}  // namespace tarvo::c_abi

// No exception may cross into the C caller, so failures come back as a status, with a message
// where one can be allocated.
extern "C" int32_t tarvo_expand(uint32_t kind, const uint8_t* input, size_t input_len, uint8_t** output,
                                size_t* output_len) {
  using namespace tarvo;
  *output = nullptr;
  *output_len = 0;
  // The copy comes first: if it throws, neither output has been changed yet.
  auto reply = [&](int32_t status, std::string_view data) {
    *output = c_abi::copy_out(data);
    *output_len = data.size();
    return status;
  };
  try {
    // A null input is read as an empty buffer, whatever length comes with it.
    std::optional<TokenSeq> tokens =
        c_abi::decode_tokens(std::string_view(reinterpret_cast<const char*>(input), input ? input_len : 0));
    if (!tokens) return reply(TARVO_STATUS_FAULT, "tarvo_derive: malformed token buffer from the compiler bridge");
    ExpandOutcome outcome;
    switch (kind) {
      case TARVO_EXPAND_SERIALIZE:
        outcome = derive_serialize(*tokens);
        break;
      case TARVO_EXPAND_DESERIALIZE:
        outcome = derive_deserialize(*tokens);
        break;
      case TARVO_EXPAND_ECHO: {
        // Must be made before the next line moves `*tokens` away. The reply then holds the tokens
        // twice, with their own spans and with call-site spans.
        TokenSeq plain = c_abi::at_call_site(*tokens);
        outcome.tokens.trees().emplace_back(GroupToken{GroupDelimiter::None, std::move(*tokens), SourceSpan::call_site()});
        outcome.tokens.trees().emplace_back(GroupToken{GroupDelimiter::None, std::move(plain), SourceSpan::call_site()});
        break;
      }
      case TARVO_EXPAND_STOP_ECHO:
        outcome.stop_message = print_tokens(*tokens);
        break;
      default:
        return reply(TARVO_STATUS_FAULT, "tarvo_derive: unknown expansion kind");
    }
    // A stop message takes precedence over the tokens of the outcome.
    if (outcome.stop_message) return reply(TARVO_STATUS_STOP, *outcome.stop_message);
    return reply(TARVO_STATUS_TOKENS, c_abi::encode_tokens(outcome.tokens));
  } catch (const std::exception& e) {
    // The entry points catch their own stops; anything else is a fault.
    try {
      // Building or copying the message can itself run out of memory. The inner handler then falls
      // through to a fault with null output.
      return reply(TARVO_STATUS_FAULT, std::string("tarvo_derive: ") + e.what());
    } catch (...) {
    }
  } catch (...) {
  }
  *output = nullptr;
  *output_len = 0;
  return TARVO_STATUS_FAULT;
}

// Null is fine here, as `free` ignores it, so an empty reply can be released like the others.
extern "C" void tarvo_free(uint8_t* buffer) { std::free(buffer); }
