// The model of every item of the corpus: an item without tarvo attributes
// builds with no error for either derive, a union gives exactly the union
// error, and no item at all stops the expansion.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "internals/ast.h"
#include "internals/receiver.h"
#include "private.h"
#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/stop.h"

namespace tarvo {
namespace {

// Gives an empty list when the directory does not exist, which the test turns into a skip. The
// order of a directory iterator is unspecified, so the paths are sorted to keep runs comparable.
std::vector<std::filesystem::path> corpus_files() {
  std::vector<std::filesystem::path> out;
  const std::filesystem::path dir = std::filesystem::path(TARVO_SOURCE_DIR) / "tests" / "corpus" / "items";
  if (!std::filesystem::is_directory(dir)) return out;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".rs") out.push_back(entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Whether `#[tarvo ...]` appears anywhere in the tokens.
bool mentions_tarvo_attribute(const TokenSeq& seq) {
  for (size_t i = 0; i < seq.size(); ++i) {
    const GroupToken* g = seq[i].group();
    if (g == nullptr) continue;
    // An attribute is a `#` followed by a bracket group, and `tarvo` must be the first token in
    // that group. `#[cfg_attr(x, tarvo(y))]` therefore does not count.
    if (g->delimiter == GroupDelimiter::Bracket && i > 0 && seq[i - 1].is_punct('#') && !g->stream.empty() &&
        g->stream[0].is_ident("tarvo")) {
      return true;
    }
    if (mentions_tarvo_attribute(g->stream)) return true;
  }
  return false;
}

// Messages carry no positions. The prefixes "parse: " and "stop: " set those failures apart from
// recorded errors.
struct Outcome {
  bool has_model = false;
  std::vector<std::string> messages;
};

// Parses afresh on each call because `replace_receiver` rewrites the item in place, so the two
// derives do not share a tree.
Outcome build(const TokenSeq& tokens, Derive derive) {
  Outcome out;
  Result<InputItem> item = parse_input_item(tokens);
  if (!item.ok()) {
    out.messages.push_back("parse: " + item.error().first_text());
    return out;
  }
  try {
    receiver::replace_receiver(*item);
    ctxt::Ctxt cx;
    out.has_model = ast::Container::from_ast(cx, *item, derive, private_::ident()).has_value();
    // Needed even when no model came back, as an unchecked collector stops on release.
    Result<std::monostate> checked = cx.check();
    if (!checked.ok()) {
      for (const ErrorMessage& m : checked.error().messages()) out.messages.push_back(m.text);
    }
  } catch (const Stop& stop) {
    out.messages.push_back("stop: " + stop.message());
  }
  return out;
}

TEST(ModelCorpusTest, EveryCorpusItem) {
  const std::vector<std::filesystem::path> files = corpus_files();
  if (files.empty()) GTEST_SKIP() << "no corpus";
  size_t plain = 0, unions = 0;
  for (const auto& path : files) {
    const std::string name = path.filename().string();
    Result<TokenSeq> tokens = lex(read_file(path));
    ASSERT_TRUE(tokens.ok()) << name;
    const bool with_attrs = mentions_tarvo_attribute(*tokens);
    Result<InputItem> probe = parse_input_item(*tokens);
    ASSERT_TRUE(probe.ok()) << name << ": " << probe.error().first_text();
    const bool is_union = probe->body.kind == ItemBody::Kind::Union;

    for (Derive derive : {Derive::Serialize, Derive::Deserialize}) {
      Outcome got = build(*tokens, derive);
      for (const std::string& m : got.messages) {
        // Holds for items with attributes too: they may record errors, but they must not stop the
        // expansion.
        EXPECT_NE(m.rfind("stop: ", 0), 0u) << name << ": " << m;
      }
      if (with_attrs) continue;
      if (is_union) {
        EXPECT_FALSE(got.has_model) << name;
        EXPECT_EQ(got.messages, std::vector<std::string>{"Tarvo does not support derive for unions"}) << name;
      } else {
        EXPECT_TRUE(got.has_model) << name;
        // `front()` is evaluated only when the expectation fails, and then the list is not empty.
        EXPECT_TRUE(got.messages.empty()) << name << ": " << got.messages.front();
      }
    }
    // Counted outside the derive loop, so a file counts once and not once per derive.
    if (!with_attrs) ++(is_union ? unions : plain);
  }
  // The corpus is meant to hold both kinds; make sure this test saw them.
  EXPECT_GT(plain, 0u);
  EXPECT_GT(unions, 0u);
}

}  // namespace
}  // namespace tarvo
