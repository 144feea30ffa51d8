// Throughput of the syntax layer: lexing, lexing + parsing, and template
// expansion, in tokens per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/quote.h"
#include "syntax/text.h"

namespace {

using namespace tarvo;
namespace fs = std::filesystem;

// Token trees, a group counted once besides its contents.
size_t count_tokens(const TokenSeq& seq) {
  // Recursion adds a group's contents to the group itself: `a (b c)` counts 4, namely `a`, the
  // group, `b` and `c`.
  size_t n = 0;
  for (const TokenTree& t : seq) {
    ++n;
    if (const GroupToken* g = t.group()) n += count_tokens(g->stream);
  }
  return n;
}

// The static local reads the files once, on the first call. Later calls return the same vector, so
// the references the benchmarks hold stay valid.
const std::vector<std::string>& corpus() {
  static const std::vector<std::string> sources = [] {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(TARVO_SOURCE_DIR) / "tests/corpus/items")) {
      if (e.path().extension() == ".rs") files.push_back(e.path());
    }
    // Directory iteration has no specified order; sorting makes runs visit the files alike.
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const fs::path& p : files) {
      // Binary mode keeps line endings as they are on disk, so the lexer sees the same bytes on
      // any platform.
      std::ifstream in(p, std::ios::binary);
      std::ostringstream buf;
      buf << in.rdbuf();
      out.push_back(buf.str());
    }
    return out;
  }();
  return sources;
}

// Counted once and kept, because the rate counters need the total but not the cost of working it
// out. The lex result is dereferenced directly, so the corpus has to lex.
size_t corpus_tokens() {
  static const size_t n = [] {
    size_t total = 0;
    for (const std::string& s : corpus()) total += count_tokens(*lex(s));
    return total;
  }();
  return n;
}

void BM_LexCorpus(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& s : corpus()) {
      Result<TokenSeq> r = lex(s);
      benchmark::DoNotOptimize(r);
    }
  }
  // The counter takes the tokens of one pass, and the library multiplies by the iterations and
  // divides by the time. With 1000 tokens, 50 iterations in half a second read as 100000 tokens/s.
  state.counters["tokens/s"] =
      benchmark::Counter(static_cast<double>(corpus_tokens()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LexCorpus);

// Lexing is repeated inside the loop, so the parser's share is the difference from `BM_LexCorpus`.
void BM_LexParseCorpus(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& s : corpus()) {
      Result<TokenSeq> r = lex(s);
      Result<InputItem> item = parse_input_item(*r);
      benchmark::DoNotOptimize(item);
    }
  }
  state.counters["tokens/s"] =
      benchmark::Counter(static_cast<double>(corpus_tokens()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LexParseCorpus);

// A struct with `n` fields of assorted types, to check that lexing and
// parsing stay linear in the size of the item.
std::string synthetic_item(int64_t n) {
  std::string s = "#[derive(Serialize)]\npub struct Big<'a, T: Clone> {\n";
  for (int64_t i = 0; i < n; ++i) {
    // Two switches on the same remainder build one field, with the number between them. The first
    // leaves the text ending in `f`, the second adds the type: `i = 4` gives the attribute `rename
    // = "f4"` and then `pub f4: Option<Vec<&'a str>>`, while `i = 5` gives a doc comment and `f5:
    // HashMap<String, [u8; 4 * 2]>`.
    switch (i % 4) {
      case 0: s += "    #[tarvo(rename = \"f" + std::to_string(i) + "\")]\n    pub f"; break;
      case 1: s += "    /// Field docs.\n    f"; break;
      default: s += "    f"; break;
    }
    s += std::to_string(i);
    switch (i % 4) {
      case 0: s += ": Option<Vec<&'a str>>,\n"; break;
      case 1: s += ": HashMap<String, [u8; 4 * 2]>,\n"; break;
      case 2: s += ": <T as Iterator>::Item,\n"; break;
      default: s += ": fn(&'a T) -> Result<(), Box<dyn Error + Send>>,\n"; break;
    }
  }
  return s + "}\n";
}

void BM_LexParseFields(benchmark::State& state) {
  const std::string src = synthetic_item(state.range(0));
  // The source does not change between rounds, so one count outside the timed loop serves them
  // all.
  const size_t tokens = count_tokens(*lex(src));
  for (auto _ : state) {
    Result<TokenSeq> r = lex(src);
    Result<InputItem> item = parse_input_item(*r);
    benchmark::DoNotOptimize(item);
  }
  state.SetComplexityN(state.range(0));
  state.counters["tokens/s"] =
      benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LexParseFields)->Arg(200)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN);

void BM_TemplateExpand(benchmark::State& state) {
  // Being static, the template is constructed once and shared by both sizes, leaving only `expand`
  // in the timed loop. The `#(...)*` part repeats with `#keys` and `#members` in step, so size 10
  // yields ten `serialize_field` calls.
  static const quote::Template t(R"(
      impl #impl_generics _tarvo::Serialize for #ident #ty_generics #where_clause {
          fn serialize<__S>(&self, __serializer: __S) -> _tarvo::__private229::Result<__S::Ok, __S::Error>
          where
              __S: _tarvo::Serializer,
          {
              let mut __state = _tarvo::Serializer::serialize_struct(__serializer, #name, #count)?;
              #(_tarvo::ser::SerializeStruct::serialize_field(&mut __state, #keys, &self.#members)?;)*
              _tarvo::ser::SerializeStruct::end(__state)
          }
      })");
  // Both lists get exactly `n` entries, as the repetition pairs the key and the member at the same
  // index.
  const int64_t n = state.range(0);
  std::vector<LiteralToken> keys;
  std::vector<IdentToken> members;
  for (int64_t i = 0; i < n; ++i) {
    keys.push_back(make_str_literal("field_" + std::to_string(i), SourceSpan::call_site()));
    members.emplace_back("field_" + std::to_string(i), SourceSpan::call_site());
  }
  const IdentToken ident("Big", SourceSpan::call_site());
  const LiteralToken name = make_str_literal("Big", SourceSpan::call_site());
  // Bound to the three generics slots, which then add no tokens: the header comes out as `impl
  // _tarvo::Serialize for Big`.
  const TokenSeq empty;
  size_t tokens = 0;
  for (auto _ : state) {
    TokenSeq out;
    t.expand(out, {{"impl_generics", empty},
                   {"ident", ident},
                   {"ty_generics", empty},
                   {"where_clause", empty},
                   {"name", name},
                   {"count", quote::Usize{static_cast<uint64_t>(n)}},
                   {"keys", keys},
                   {"members", members}});
    // Only the expanded output shows its size. The inputs are fixed, so the value left by the last
    // round holds for the others too.
    tokens = count_tokens(out);
    benchmark::DoNotOptimize(out);
  }
  state.SetComplexityN(n);
  state.counters["tokens/s"] =
      benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TemplateExpand)->Arg(10)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
