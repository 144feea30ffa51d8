// Unicode character properties the lexer and the text helpers need, from
// range tables generated out of the Unicode character database
// (engine/syntax/unicode_xid.cpp, made by scripts/gen-unicode-tables.py).
#pragma once

namespace tarvo::unicode {

// Identifier characters of the served language: XID_Start and
// XID_Continue. `_` is XID_Continue but not XID_Start.
bool is_xid_start(char32_t c);
bool is_xid_continue(char32_t c);

// Grapheme_Extend (combining marks and the like).
bool is_grapheme_extend(char32_t c);

// Whether the debug form of a string writes the character as it is: every
// character except controls, format characters, surrogates, private-use
// and unassigned code points, and separators other than the space.
bool is_printable(char32_t c);

}  // namespace tarvo::unicode
