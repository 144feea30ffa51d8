// Quasi-quoting: token templates written in Rust notation.
//
//   static const quote::Template impl_t(R"(
//       impl #impl_generics _tarvo::Serialize for #ident #ty_generics #where_clause {
//           #(#stmts)*
//       })");
//   impl_t.expand(out, {{"impl_generics", impl_generics}, {"ident", ident}, ...});
//
// `#name` interpolates a value; `#( ... )*` repeats its contents once per
// element of the list variables inside it (all of them in step, equal
// lengths), `#( ... ),*` (any one separator token) puts the separator
// between repetitions; repetitions nest. A non-list variable inside a
// repetition is emitted in every round; a list of lists gives one list per
// round of the outer repetition, walked by the inner one. `#[...]` and `#!`
// are plain tokens.
//
// A Template is lexed once, on construction; declare it `static const` at
// its point of use (thread-safe first use, immutable after). Template tokens
// carry the call-site span (`expand`) or one given span (`expand_spanned`);
// interpolated values keep their own spans.
//
// Misuse is a fault of the engine and stops the expansion with an
// "internal error: entered unreachable code: ..." message: a malformed
// template (on construction), a variable not given in the arguments, a list
// outside any repetition, a repetition with no list inside, or lists of
// unequal lengths in one repetition.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/token.h"

namespace tarvo::quote {

// Integers with a fixed literal form.
struct U32 { uint32_t v; };      // `5u32`
struct U64 { uint64_t v; };      // `5u64`
struct Usize { uint64_t v; };    // `5usize`
struct Unsuffixed { uint64_t v; };  // `5`

// The literal of a number, at the call site (so lists and optionals of
// numbers interpolate too).
void emit(TokenSeq& out, U32 v);
void emit(TokenSeq& out, U64 v);
void emit(TokenSeq& out, Usize v);
void emit(TokenSeq& out, Unsuffixed v);

// A non-owning view of one interpolated value, or of a list of them (the
// source of a repetition). The referenced values must outlive the expand call.
// Small; made implicitly from the value in an Arg.
class Value {
 public:
  using EmitFn = void (*)(TokenSeq&, const void*);
  using SubFn = Value (*)(const void*);

  template <class T>
    requires requires(TokenSeq& o, const T& t) { emit(o, t); }
  Value(const T& v) : obj_(&v), emit_(&emit_one<T>) {}

  template <class T>
    requires requires(TokenSeq& o, const T& t) { emit(o, t); }
  Value(const std::optional<T>& v) : obj_(&v), emit_(&emit_opt<T>) {}

  template <class T>
    requires requires(TokenSeq& o, const T& t) { emit(o, t); }
  Value(const std::vector<T>& v)
      : obj_(v.data()), emit_(&emit_one<T>), stride_(sizeof(T)), count_(v.size()), is_list_(true) {}

  // A list of borrowed values, so that a list can be made without copying
  // the nodes it names.
  template <class T>
    requires requires(TokenSeq& o, const T& t) { emit(o, t); }
  Value(const std::vector<const T*>& v)
      : obj_(v.data()), emit_(&emit_ptr<T>), stride_(sizeof(const T*)), count_(v.size()), is_list_(true) {}

  // A list of lists: each round of an outer repetition sees one inner list.
  template <class T>
    requires requires(TokenSeq& o, const T& t) { emit(o, t); }
  Value(const std::vector<std::vector<T>>& v)
      : obj_(v.data()), sub_(&sub_list<T>), stride_(sizeof(std::vector<T>)), count_(v.size()), is_list_(true) {}

  Value(U32 v);
  Value(U64 v);
  Value(Usize v);
  Value(Unsuffixed v);
  // `true` / `false`. Only a real bool: a pointer or a number must not
  // turn into a truth value by accident.
  template <class B>
    requires std::same_as<B, bool>
  Value(B v) : Value(v, BoolTag{}) {}

  bool is_list() const { return is_list_; }
  size_t count() const { return count_; }
  void emit_at(TokenSeq& out, size_t i) const;  // element i of a list
  void emit_value(TokenSeq& out) const;          // a single value
  // Element i of a list, itself a list for a list of lists.
  Value element(size_t i) const;

 private:
  struct BoolTag {};
  Value(bool v, BoolTag);
  Value(const void* obj, EmitFn emit) : obj_(obj), emit_(emit) {}

  template <class T>
  static void emit_one(TokenSeq& o, const void* p) { emit(o, *static_cast<const T*>(p)); }
  template <class T>
  static void emit_ptr(TokenSeq& o, const void* p) { emit(o, **static_cast<const T* const*>(p)); }
  template <class T>
  static Value sub_list(const void* p) { return Value(*static_cast<const std::vector<T>*>(p)); }
  template <class T>
  static void emit_opt(TokenSeq& o, const void* p) {
    const auto& opt = *static_cast<const std::optional<T>*>(p);
    if (opt) emit(o, *opt);
  }

  const void* obj_ = nullptr;
  EmitFn emit_ = nullptr;
  SubFn sub_ = nullptr;
  size_t stride_ = 0;
  size_t count_ = 0;
  bool is_list_ = false;
  TokenSeq owned_;   // literal or identifier made from a number or a truth value
};

// One named argument of an expansion, `{"ident", ident}`; lives in the
// braced argument list of the call.
struct Arg {
  std::string_view name;
  Value value;
};

// One compiled template. Not copyable; keep it `static const` where it is
// used and expand it any number of times, from any thread.
class Template {
 public:
  // Lexes and compiles `source`; a malformed template stops the expansion
  // that first uses it.
  explicit Template(std::string_view source);
  ~Template();
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  void expand(TokenSeq& out, std::initializer_list<Arg> args) const;
  void expand_spanned(TokenSeq& out, SourceSpan span, std::initializer_list<Arg> args) const;
  TokenSeq operator()(std::initializer_list<Arg> args) const {
    TokenSeq out;
    expand(out, args);
    return out;
  }

  struct Impl;
 private:
  Impl* impl_;
};

}  // namespace tarvo::quote
