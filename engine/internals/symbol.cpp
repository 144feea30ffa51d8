/*
 * Lets attribute parsing test a path or an identifier against a keyword with `==`.
 */
#include "internals/symbol.h"

#include "syntax/parser.h"

namespace tarvo::symbol {

bool operator==(const PathNode& path, Symbol word) { return path_is_ident(path, word.text()); }

bool operator==(const IdentToken& ident, Symbol word) { return ident.text == word.text(); }

}  // namespace tarvo::symbol
