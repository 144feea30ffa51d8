// The C ABI through which the Rust proc-macro crate calls the engine: the
// only symbols the engine exports.
//
// Tokens cross the boundary as a compact byte buffer, one record after
// another, with no header:
//
//   IDENT        0x01 handle len bytes     text as written, `r#` included
//   PUNCT_ALONE  0x02 handle ch
//   PUNCT_JOINT  0x03 handle ch
//   LITERAL      0x04 handle len bytes     exact source text
//   GROUP_OPEN   0x05 delim handle         delim: 0 ( ), 1 { }, 2 [ ], 3 none
//   GROUP_CLOSE  0x06                      ends the innermost open group
//   TEXT         0x07 len bytes            output only, see below
//
// `handle` and `len` are unsigned LEB128 numbers. A handle names a span:
// the Rust side numbers the span of every input token (a group's span is
// the span of the whole group) from 1 in the order it writes the records
// and keeps the spans; 0 is the call site of the derive. Output tokens carry
// the handle of the input token they came from, or 0.
//
// Every call through the compiler's token interface costs a round trip, so
// the output packs each maximal run of call-site tokens that source text
// can express exactly (no invisible groups, spacing that re-lexes the same)
// into one TEXT record holding that source text; the Rust side parses each
// such record with one `TokenStream::from_str` and builds only the spanned
// tokens one by one.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __cplusplus
extern "C" {
#endif

// What `tarvo_expand` runs.
enum TarvoExpandKind {
  TARVO_EXPAND_SERIALIZE = 0,
  TARVO_EXPAND_DESERIALIZE = 1,
  // Decodes the input and encodes it back twice: first as it came, then
  // with every span set to the call site (which goes out as TEXT records).
  // Lets the bridge's tests check that nothing is lost either way.
  TARVO_EXPAND_ECHO = 2,
  // Ends like a stop of the expansion, the input's text (print_tokens) as
  // the message: lets the bridge's tests follow a stop into the compiler
  // whatever the generators do.
  TARVO_EXPAND_STOP_ECHO = 3,
};

// What `tarvo_expand` left in its output buffer.
enum TarvoExpandStatus {
  // Token records.
  TARVO_STATUS_TOKENS = 0,
  // The UTF-8 message of a stop of the expansion: fail the derive with it.
  TARVO_STATUS_STOP = 1,
  // The UTF-8 message of a fault of the bridge itself (a malformed input
  // buffer, an unknown kind, memory exhausted).
  TARVO_STATUS_FAULT = 2,
};

// Runs one derive over the input records. Always sets `*output` and
// `*output_len` (the buffer may be null when it is empty); free the buffer
// with `tarvo_free`. Never throws; safe to call from several threads at
// once (no state survives a call).
__attribute__((visibility("default"))) int32_t tarvo_expand(uint32_t kind, const uint8_t* input,
                                                            size_t input_len, uint8_t** output,
                                                            size_t* output_len);

__attribute__((visibility("default"))) void tarvo_free(uint8_t* buffer);

#ifdef __cplusplus
}  // extern "C"
#endif

#ifdef __cplusplus
#include <optional>
#include <string>
#include <string_view>

#include "syntax/token.h"

namespace tarvo::c_abi {

// The token records of a buffer as a TokenSeq (line and column 0), or
// nothing when the buffer is malformed.
std::optional<TokenSeq> decode_tokens(std::string_view buffer);

// The records of `seq`, with TEXT records for runs of call-site tokens.
std::string encode_tokens(const TokenSeq& seq);

}  // namespace tarvo::c_abi
#endif
