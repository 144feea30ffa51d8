// Fuzz target: arbitrary bytes through the lexer and the item parser.
//
// Besides crashes, hangs and sanitizer reports, it checks the two promises
// the rest of the engine builds on: a parsed item emits exactly the tokens
// it was parsed from, and printed tokens read back as the same tokens.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/text.h"

namespace {

using namespace tarvo;

bool same_tokens(const TokenSeq& a, const TokenSeq& b, bool spacing) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const TokenTree& x = a[i];
    const TokenTree& y = b[i];
    if (x.v.index() != y.v.index()) return false;
    if (auto* id = x.ident()) {
      if (id->text != y.ident()->text) return false;
    } else if (auto* lit = x.literal()) {
      if (lit->text != y.literal()->text) return false;
    } else if (auto* p = x.punct()) {
      if (p->ch != y.punct()->ch) return false;
      if (spacing && p->spacing != y.punct()->spacing) return false;
    } else {
      const GroupToken* g = x.group();
      const GroupToken* h = y.group();
      if (g->delimiter != h->delimiter || !same_tokens(g->stream, h->stream, spacing)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  Result<TokenSeq> tokens = lex(source);
  if (!tokens) {
    if (tokens.error().empty()) std::abort();
    return 0;
  }
  Result<TokenSeq> again = lex(print_tokens(*tokens));
  if (!again || !same_tokens(*tokens, *again, true)) std::abort();

  Result<InputItem> item = parse_input_item(*tokens);
  if (!item) {
    if (item.error().empty()) std::abort();
    return 0;
  }
  if (!same_tokens(to_token_seq(*item), *tokens, false)) std::abort();
  return 0;
}
