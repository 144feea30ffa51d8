// The C entry is called from several threads at once by the language
// server's macro expander: calls must not share state, so every thread gets
// the output a lone call gives.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "c_abi.h"
#include "syntax/lexer.h"

namespace tarvo {
namespace {

// An item the checks reject with several messages, and one they accept.
constexpr const char* kItems[] = {
    "#[tarvo(untagged, tag = 1, rename_all = \"bogus\")] struct S<'a> { #[tarvo(borrow)] x: u32, y: &'a str }",
    "#[tarvo(rename_all = \"camelCase\")] pub enum E<T> { A(T), #[tarvo(rename = \"b\")] B { x: Vec<T> } }",
};

std::string expand(uint32_t kind, const std::string& input) {
  uint8_t* out = nullptr;
  size_t len = 0;
  int32_t status = tarvo_expand(kind, reinterpret_cast<const uint8_t*>(input.data()), input.size(), &out, &len);
  std::string result = std::to_string(status) + ":" + std::string(reinterpret_cast<char*>(out), len);
  tarvo_free(out);
  return result;
}

TEST(CEntryThreads, ConcurrentCallsGiveTheLoneCallsOutput) {
  std::vector<std::string> inputs;
  for (const char* item : kItems) {
    Result<TokenSeq> tokens = lex(item, LexOptions{});
    ASSERT_TRUE(tokens);
    inputs.push_back(c_abi::encode_tokens(*tokens));
  }
  std::vector<std::string> expected;
  for (const std::string& in : inputs) {
    expected.push_back(expand(TARVO_EXPAND_SERIALIZE, in));
    expected.push_back(expand(TARVO_EXPAND_DESERIALIZE, in));
  }
  ASSERT_NE(expected[0], "0:") << "the rejected item gives errors";

  std::vector<int> mismatches(8, 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < mismatches.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 50; ++round) {
        for (size_t i = 0; i < inputs.size(); ++i) {
          if (expand(TARVO_EXPAND_SERIALIZE, inputs[i]) != expected[2 * i]) ++mismatches[t];
          if (expand(TARVO_EXPAND_DESERIALIZE, inputs[i]) != expected[2 * i + 1]) ++mismatches[t];
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int m : mismatches) EXPECT_EQ(m, 0);
}

}  // namespace
}  // namespace tarvo
