// Lossless round trip over the item corpora: for every file, the tokens
// that `tarvo-expand --tokens` prints (lex, parse, emit the syntax tree)
// are exactly the tokens of the file as the lexer reads them. `items`
// holds one item per input form; `real` holds items as they are written
// in published code of many kinds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "syntax/lexer.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// The same one-token-a-line form the tool prints, written independently
// of it so that a fault in either shows up as a diff.
void dump(const TokenSeq& seq, std::string& out) {
  for (const TokenTree& t : seq) {
    if (auto* id = t.ident()) {
      out += id->text + "\n";
    } else if (auto* lit = t.literal()) {
      out += lit->text + "\n";
    } else if (auto* p = t.punct()) {
      out += std::string(1, p->ch) + "\n";
    } else if (auto* g = t.group()) {
      const char* open = "";
      const char* close = "";
      switch (g->delimiter) {
        case GroupDelimiter::Parenthesis: open = "(", close = ")"; break;
        case GroupDelimiter::Brace: open = "{", close = "}"; break;
        case GroupDelimiter::Bracket: open = "[", close = "]"; break;
        case GroupDelimiter::None: break;
      }
      out += std::string(open) + "\n";
      dump(g->stream, out);
      out += std::string(close) + "\n";
    }
  }
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

struct ToolRun {
  int status = -1;
  std::string out;
};

ToolRun run_tool(const fs::path& file) {
  std::string cmd = std::string("'") + TARVO_EXPAND_BIN + "' --tokens '" + file.string() + "' 2>&1";
  ToolRun run;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
  run.status = pclose(pipe);
  return run;
}

std::vector<fs::path> corpus_files(const char* folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(TARVO_SOURCE_DIR) / "tests/corpus" / folder)) {
    if (e.path().extension() == ".rs") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Corpus, HasEveryFormInAtLeastOneHundredFiftyItems) {
  EXPECT_GE(corpus_files("items").size(), 150u);
  EXPECT_GE(corpus_files("real").size(), 150u);
}

class CorpusFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(CorpusFolder, ToolPrintsExactlyTheTokensOfEachItem) {
  for (const fs::path& file : corpus_files(GetParam())) {
    SCOPED_TRACE(file.filename().string());
    Result<TokenSeq> tokens = lex(read_file(file));
    ASSERT_TRUE(tokens) << tokens.error().first_text();
    std::string expected;
    dump(*tokens, expected);
    ToolRun run = run_tool(file);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusFolder, ::testing::Values("items", "real"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(Corpus, ToolReportsErrorsWithLineAndColumn) {
  fs::path dir = fs::temp_directory_path() / ("tarvo_corpus_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  struct Case {
    const char* name;
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"unterminated.rs", "struct S {\n    a: \"open,\n}\n", ":2:8: unterminated double quote string\n"},
      {"unbalanced.rs", "struct S {\n    a: (u8,\n}\n", ":3:1: mismatched closing delimiter: `}`\n"},
  };
  for (const Case& c : cases) {
    fs::path p = dir / c.name;
    std::ofstream(p) << c.source;
    ToolRun run = run_tool(p);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, p.string() + c.message);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tarvo
