// The whole derive call on the engine side (parse, model, checks and
// whatever generation exists) over every item of the corpus
// (tests/corpus/items and tests/corpus/real), and the engine's share of the
// bridge crossing (decoding the token buffer and encoding the result).
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_BENCH=ON
//   cmake --build build/bench && build/bench/tarvo-bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../tools/tarvo-expand/derive_mode.h"
#include "c_abi.h"
#include "lib.h"
#include "syntax/lexer.h"

namespace {

using namespace tarvo;

// Every corpus item as the compiler would hand it to the derive, with
// spans numbered as the bridge numbers them (no line information).
struct Corpus {
  std::vector<TokenSeq> items;
  size_t tokens = 0;
};

size_t renumber(TokenSeq& seq, uint32_t& next) {
  size_t n = 0;
  for (TokenTree& t : seq.trees()) {
    t.set_span(SourceSpan{next++, 0, 0, 0, 0});
    ++n;
    if (GroupToken* g = t.group()) n += renumber(g->stream, next);
  }
  return n;
}

const Corpus& corpus() {
  static const Corpus c = [] {
    Corpus out;
    std::vector<std::filesystem::path> files;
    for (const char* sub : {"items", "real"}) {
      std::filesystem::path dir = std::filesystem::path(TARVO_SOURCE_DIR) / "tests" / "corpus" / sub;
      if (!std::filesystem::is_directory(dir)) continue;
      for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() == ".rs") files.push_back(e.path());
      }
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::ostringstream buf;
      buf << in.rdbuf();
      Result<TokenSeq> tokens = lex(buf.str());
      if (!tokens) continue;
      TokenSeq item = expand_tool::strip_derive_attrs(*tokens, "Serialize").item;
      uint32_t next = 1;
      out.tokens += renumber(item, next);
      out.items.push_back(std::move(item));
    }
    return out;
  }();
  return c;
}

template <ExpandOutcome (*Derive)(const TokenSeq&) noexcept>
void BM_Derive(benchmark::State& state) {
  const Corpus& c = corpus();
  if (c.items.empty()) {
    state.SkipWithError("no corpus items in tests/corpus");
    return;
  }
  for (auto _ : state) {
    for (const TokenSeq& item : c.items) benchmark::DoNotOptimize(Derive(item));
  }
  state.SetItemsProcessed(int64_t(state.iterations() * c.items.size()));
  state.counters["tokens/s"] = benchmark::Counter(double(state.iterations() * c.tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Derive<derive_serialize>)->Name("derive_serialize/corpus");
BENCHMARK(BM_Derive<derive_deserialize>)->Name("derive_deserialize/corpus");

// The engine side of one crossing: the input buffer decoded, the output
// (here the input again) encoded.
void BM_BridgeBuffers(benchmark::State& state) {
  const Corpus& c = corpus();
  if (c.items.empty()) {
    state.SkipWithError("no corpus items in tests/corpus");
    return;
  }
  std::vector<std::string> buffers;
  for (const TokenSeq& item : c.items) buffers.push_back(c_abi::encode_tokens(item));
  for (auto _ : state) {
    for (const std::string& b : buffers) {
      std::optional<TokenSeq> seq = c_abi::decode_tokens(b);
      benchmark::DoNotOptimize(c_abi::encode_tokens(*seq));
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations() * c.items.size()));
}
BENCHMARK(BM_BridgeBuffers)->Name("bridge_buffers/corpus");

}  // namespace
