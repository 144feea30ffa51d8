// Unicode character properties the lexer and the text helpers need, from
// range tables generated out of the Unicode character database
// (engine/syntax/unicode_xid.cpp, made by scripts/gen-unicode-tables.py),
// and the UTF-8 form of a character (engine/syntax/utf8.cpp).
#pragma once

#include <string>

namespace tarvo::unicode {

// Identifier characters of the served language: XID_Start and
// XID_Continue. `_` is XID_Continue but not XID_Start.
bool is_xid_start(char32_t c);
bool is_xid_continue(char32_t c);

// Whether the debug form of a string writes the character as a \u{...}
// escape: controls, format characters, surrogates, private-use and
// unassigned code points, separators other than the space, and combining
// marks (Grapheme_Extend).
bool is_debug_escaped(char32_t c);

// Appends the UTF-8 form of the code point `c` (at most U+10FFFF).
void append_utf8(std::string& out, char32_t c);

}  // namespace tarvo::unicode
