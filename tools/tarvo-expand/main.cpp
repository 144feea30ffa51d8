// tarvo-expand: runs the engine on a source file outside the compiler.
//
//   tarvo-expand --tokens FILE   the tokens the parsed item emits, one a line
//   tarvo-expand --derive Serialize|Deserialize FILE
//                                the derive's output as text (derive_mode.h)
//
// Errors go to stderr as `FILE:LINE:COL: message`; the exit status is then 1.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "syntax/error.h"
#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/token.h"
#include "derive_mode.h"  // --derive (owned by the bridge)

namespace {

using namespace tarvo;

bool read_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buf;
  buf << in.rdbuf();
  out = buf.str();
  return true;
}

// One token a line: identifiers and literals as written, every punctuation
// character on a line of its own, a group as its opening delimiter, its
// contents and its closing delimiter (an invisible group's delimiters are
// empty lines).
void print_token_lines(const TokenSeq& seq, std::ostream& out) {
  for (const TokenTree& tree : seq) {
    if (const IdentToken* id = tree.ident()) {
      out << id->text << '\n';
    } else if (const LiteralToken* lit = tree.literal()) {
      out << lit->text << '\n';
    } else if (const PunctToken* p = tree.punct()) {
      out << p->ch << '\n';
    } else if (const GroupToken* g = tree.group()) {
      out << open_delimiter_text(g->delimiter) << '\n';
      print_token_lines(g->stream, out);
      out << close_delimiter_text(g->delimiter) << '\n';
    }
  }
}

// Every message as `FILE:LINE:COL: message`; a message without a location
// in the file shows line and column 0.
void print_errors(const std::string& file, const SyntaxError& err, std::ostream& out) {
  for (const ErrorMessage& m : err.messages()) {
    SourceSpan s = m.has_range ? m.start : SourceSpan::call_site();
    out << file << ':' << s.line << ':' << s.column << ": " << m.text << '\n';
  }
}

// Lexes and parses the file as one item and prints what the syntax tree
// emits: for a sound parser exactly the tokens of the file.
int run_tokens(const std::string& file, const std::string& source) {
  Result<TokenSeq> tokens = lex(source);
  if (!tokens) {
    print_errors(file, tokens.error(), std::cerr);
    return 1;
  }
  Result<InputItem> item = parse_input_item(*tokens);
  if (!item) {
    print_errors(file, item.error(), std::cerr);
    return 1;
  }
  print_token_lines(to_token_seq(*item), std::cout);
  return 0;
}

int usage() {
  std::cerr << "usage: tarvo-expand --tokens FILE\n"
               "       tarvo-expand --derive Serialize|Deserialize FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string_view mode = argv[1];

  if (mode == "--tokens") {
    if (argc != 3) return usage();
    std::string source;
    if (!read_file(argv[2], source)) {
      std::cerr << argv[2] << ": cannot read file\n";
      return 1;
    }
    return run_tokens(argv[2], source);
  }

  // ---- --derive Serialize|Deserialize FILE ----------------------------------
  // (owned by the bridge: the derive mode goes here)
  if (mode == "--derive") {
    if (argc != 4) return usage();
    std::string_view name = argv[2];
    if (name != "Serialize" && name != "Deserialize") return usage();
    std::string source;
    if (!read_file(argv[3], source)) {
      std::cerr << argv[3] << ": cannot read file\n";
      return 1;
    }
    return tarvo::expand_tool::run_derive(argv[3], source, name);
  }
  // ---- end of --derive ------------------------------------------------------

  return usage();
}
