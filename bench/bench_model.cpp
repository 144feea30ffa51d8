// Model construction of a wide item: attribute parsing of every field, the
// rename rules and the checks, without lexing or parsing.
#include <benchmark/benchmark.h>

#include <string>

#include "internals/ast.h"
#include "internals/ctxt.h"
#include "private.h"
#include "syntax/lexer.h"
#include "syntax/parser.h"

namespace tarvo {
namespace {

// Parity picks the field type: `field_0` is `Option<Vec<T>>` and `field_1` is `&'a str`, so from
// two fields on both declared parameters are used. The index in the alias keeps the aliases
// distinct.
std::string wide_struct(int n) {
  std::string s = "#[tarvo(rename_all = \"camelCase\", deny_unknown_fields)]\nstruct Wide<'a, T> {\n";
  for (int i = 0; i < n; ++i) {
    s += "    #[tarvo(alias = \"a" + std::to_string(i) + "\", skip_serializing_if = \"skip\", default)]\n";
    s += "    field_" + std::to_string(i) + (i % 2 ? ": &'a str,\n" : ": Option<Vec<T>>,\n");
  }
  return s + "}";
}

void BM_FromAstWideStruct(benchmark::State& state) {
  // Lexing and parsing happen before the loop, so their cost stays out of the timing.
  const std::string src = wide_struct(static_cast<int>(state.range(0)));
  Result<TokenSeq> tokens = lex(src);
  if (!tokens.ok()) {
    state.SkipWithError("lex failed");
    return;
  }
  Result<InputItem> item = parse_input_item(*tokens);
  if (!item.ok()) {
    state.SkipWithError("parse failed");
    return;
  }
  for (auto _ : state) {
    // A context made inside the loop keeps what one round records from reaching the next.
    ctxt::Ctxt cx;
    std::optional<ast::Container> model = ast::Container::from_ast(cx, *item, Derive::Deserialize, private_::ident());
    benchmark::DoNotOptimize(model);
    Result<std::monostate> checked = cx.check();
    benchmark::DoNotOptimize(checked);
  }
  // The field count is the size that the linear fit compares between 200 and 2000.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FromAstWideStruct)->Arg(200)->Arg(2000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace tarvo
