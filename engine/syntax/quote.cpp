#include "syntax/quote.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/stop.h"

namespace tarvo::quote {

// ---- Values -----------------------------------------------------------------

namespace {

TokenSeq literal_seq(std::string text) {
  TokenSeq seq;
  seq.push_literal(std::move(text), SourceSpan::call_site());
  return seq;
}

}  // namespace

void emit(TokenSeq& out, U32 v) { out.push_literal(std::to_string(v.v) + "u32", SourceSpan::call_site()); }
void emit(TokenSeq& out, U64 v) { out.push_literal(std::to_string(v.v) + "u64", SourceSpan::call_site()); }
void emit(TokenSeq& out, Usize v) { out.push_literal(std::to_string(v.v) + "usize", SourceSpan::call_site()); }
void emit(TokenSeq& out, Unsuffixed v) { out.push_literal(std::to_string(v.v), SourceSpan::call_site()); }

Value::Value(U32 v) : owned_(literal_seq(std::to_string(v.v) + "u32")) {}
Value::Value(U64 v) : owned_(literal_seq(std::to_string(v.v) + "u64")) {}
Value::Value(Usize v) : owned_(literal_seq(std::to_string(v.v) + "usize")) {}
Value::Value(Unsuffixed v) : owned_(literal_seq(std::to_string(v.v))) {}
Value::Value(bool v, BoolTag) { owned_.push_ident(v ? "true" : "false", SourceSpan::call_site()); }

void Value::emit_at(TokenSeq& out, size_t i) const {
  if (!is_list_ || emit_ == nullptr || i >= count_) unreachable("quote list element out of range");
  emit_(out, static_cast<const char*>(obj_) + i * stride_);
}

void Value::emit_value(TokenSeq& out) const {
  if (emit_ != nullptr) {
    emit_(out, obj_);
  } else {
    out.append(owned_);
  }
}

Value Value::element(size_t i) const {
  if (!is_list_ || i >= count_) unreachable("quote list element out of range");
  const void* elem = static_cast<const char*>(obj_) + i * stride_;
  if (sub_ != nullptr) return sub_(elem);
  return Value(elem, emit_);
}

// ---- Compiled form ------------------------------------------------------------
//
// A template compiles to a flat list of operations. Groups and repetitions
// own the operations up to their `end`, so expansion is one forward walk
// with recursion only where the output nests.

namespace {

constexpr uint32_t kNone = UINT32_MAX;

// One step of a compiled template: emit a template token, open a group,
// interpolate a variable, or repeat a body. Small; held by value in a list.
struct Op {
  enum class Kind : uint8_t { Token, Group, Var, Rep };
  Kind kind = Kind::Token;
  GroupDelimiter delimiter = GroupDelimiter::Parenthesis;
  uint32_t end = 0;          // Group, Rep: one past the last operation of the body
  uint32_t index = kNone;    // Token: prototype; Var: variable slot; Rep: separator prototype or kNone
  uint32_t direct = 0;       // Group, Rep: operations directly in the body (a size hint)
  uint32_t vars_begin = 0;   // Rep: the slots used anywhere in the body, in rep_vars
  uint32_t vars_count = 0;
};

}  // namespace

// The compiled form of one template, owned by it and read-only after
// construction.
struct Template::Impl {
  std::vector<Op> ops;
  std::vector<TokenTree> protos;       // template tokens, spans set at expansion
  std::vector<std::string> names;      // variable slot -> name
  std::vector<uint32_t> rep_vars;

  uint32_t slot_of(const std::string& name) {
    for (uint32_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return i;
    }
    names.push_back(name);
    return static_cast<uint32_t>(names.size() - 1);
  }

  uint32_t add_proto(TokenTree t) {
    protos.push_back(std::move(t));
    return static_cast<uint32_t>(protos.size() - 1);
  }

  void compile(const TokenSeq& seq);

  // Operations directly in [begin, end), each nested body counted as one.
  uint32_t direct_count(uint32_t begin, uint32_t end) const {
    uint32_t n = 0;
    for (uint32_t i = begin; i < end; ++n) {
      const Op& op = ops[i];
      i = (op.kind == Op::Kind::Group || op.kind == Op::Kind::Rep) ? op.end : i + 1;
    }
    return n;
  }

  uint32_t top_count = 0;
};

namespace {

[[noreturn]] void malformed(const std::string& what) { unreachable("malformed quote template: " + what); }

bool is_pound(const TokenTree& t) { return t.is_punct('#'); }

// Whether the `#` at `i` starts an interpolation or a repetition rather
// than standing for itself (`#[attr]`, `#!`).
bool starts_interpolation(const TokenSeq& seq, size_t i) {
  if (!is_pound(seq[i]) || i + 1 >= seq.size()) return false;
  const TokenTree& next = seq[i + 1];
  if (next.ident() != nullptr) return true;
  const GroupToken* g = next.group();
  return g != nullptr && g->delimiter == GroupDelimiter::Parenthesis;
}

}  // namespace

void Template::Impl::compile(const TokenSeq& seq) {
  const size_t n = seq.size();
  for (size_t i = 0; i < n;) {
    const TokenTree& t = seq[i];
    if (starts_interpolation(seq, i)) {
      const TokenTree& next = seq[i + 1];
      if (const IdentToken* name = next.ident()) {
        Op op;
        op.kind = Op::Kind::Var;
        op.index = slot_of(name->text);
        ops.push_back(op);
        i += 2;
        continue;
      }
      // `#( body ) sep? *`
      size_t after = i + 2;
      uint32_t sep = kNone;
      if (after < n && seq[after].is_punct('*')) {
        after += 1;
      } else if (after + 1 < n && seq[after].group() == nullptr && seq[after + 1].is_punct('*')) {
        TokenTree s = seq[after];
        // The lexer joins the separator to the following `*`; between
        // repetitions it stands alone.
        if (PunctToken* p = s.punct()) p->spacing = PunctSpacing::Alone;
        sep = add_proto(std::move(s));
        after += 2;
      } else {
        malformed("`#(...)` must be followed by `*` or by one separator and `*`");
      }
      const size_t at = ops.size();
      ops.push_back(Op{});
      compile(next.group()->stream);
      Op& rep = ops[at];
      rep.kind = Op::Kind::Rep;
      rep.end = static_cast<uint32_t>(ops.size());
      rep.index = sep;
      rep.direct = direct_count(static_cast<uint32_t>(at + 1), rep.end);
      rep.vars_begin = static_cast<uint32_t>(rep_vars.size());
      for (size_t k = at + 1; k < ops.size(); ++k) {
        if (ops[k].kind != Op::Kind::Var) continue;
        bool seen = false;
        for (size_t v = rep.vars_begin; v < rep_vars.size(); ++v) seen = seen || rep_vars[v] == ops[k].index;
        if (!seen) rep_vars.push_back(ops[k].index);
      }
      rep.vars_count = static_cast<uint32_t>(rep_vars.size()) - rep.vars_begin;
      i = after;
      continue;
    }
    if (const GroupToken* g = t.group()) {
      const size_t at = ops.size();
      ops.push_back(Op{});
      compile(g->stream);
      Op& group = ops[at];
      group.kind = Op::Kind::Group;
      group.delimiter = g->delimiter;
      group.end = static_cast<uint32_t>(ops.size());
      group.direct = direct_count(at + 1, group.end);
      ++i;
      continue;
    }
    TokenTree proto = t;
    // Punctuation written against an interpolation (`&#ty`, `<#ty>`) is
    // joint only to the `#` marker, which is not output; left joint it
    // could fuse with the value's first token (`<` + `<T as Tr>`).
    if (PunctToken* p = proto.punct(); p && p->ch != '\'' && p->spacing == PunctSpacing::Joint &&
                                        i + 1 < n && starts_interpolation(seq, i + 1)) {
      p->spacing = PunctSpacing::Alone;
    }
    Op op;
    op.kind = Op::Kind::Token;
    op.index = add_proto(std::move(proto));
    ops.push_back(op);
    ++i;
  }
}

namespace {

// One expansion: the variable bindings of the current repetition round and
// the span every template token takes.
// Lives for one expand call.
struct Expander {
  const Template::Impl& impl;
  const Value** bind;   // variable slot -> value of the current round
  SourceSpan span;

  void run(uint32_t begin, uint32_t end, TokenSeq& out) {
    for (uint32_t i = begin; i < end;) {
      const Op& op = impl.ops[i];
      switch (op.kind) {
        case Op::Kind::Token: {
          std::vector<TokenTree>& trees = out.trees();
          trees.push_back(impl.protos[op.index]);
          trees.back().set_span(span);
          ++i;
          break;
        }
        case Op::Kind::Group: {
          TokenSeq inner;
          inner.reserve(op.direct);
          run(i + 1, op.end, inner);
          out.push_group(op.delimiter, std::move(inner), span);
          i = op.end;
          break;
        }
        case Op::Kind::Var: {
          const Value* v = bind[op.index];
          if (v->is_list()) {
            unreachable("quote variable `" + impl.names[op.index] + "` is a list outside a repetition");
          }
          v->emit_value(out);
          ++i;
          break;
        }
        case Op::Kind::Rep:
          repeat(op, i, out);
          i = op.end;
          break;
      }
    }
  }

  void repeat(const Op& op, uint32_t at, TokenSeq& out) {
    std::vector<uint32_t> lists;
    lists.reserve(op.vars_count);
    for (uint32_t k = 0; k < op.vars_count; ++k) {
      const uint32_t slot = impl.rep_vars[op.vars_begin + k];
      if (bind[slot]->is_list()) lists.push_back(slot);
    }
    if (lists.empty()) unreachable("quote repetition without a list variable");
    const size_t rounds = bind[lists[0]]->count();
    for (uint32_t slot : lists) {
      if (bind[slot]->count() != rounds) {
        unreachable("quote repetition over lists of unequal lengths: `" + impl.names[lists[0]] + "` has " +
                    std::to_string(rounds) + ", `" + impl.names[slot] + "` has " +
                    std::to_string(bind[slot]->count()));
      }
    }
    // Room for every round's own tokens at once, growing geometrically so
    // that many small repetitions into one sequence stay linear.
    std::vector<TokenTree>& trees = out.trees();
    const size_t need = trees.size() + rounds * (op.direct + (op.index != kNone));
    if (need > trees.capacity()) trees.reserve(std::max(need, 2 * trees.capacity()));
    std::vector<const Value*> saved;
    saved.reserve(lists.size());
    for (uint32_t slot : lists) saved.push_back(bind[slot]);
    std::vector<Value> elems;
    elems.reserve(lists.size());
    for (size_t r = 0; r < rounds; ++r) {
      if (r > 0 && op.index != kNone) {
        TokenTree sep = impl.protos[op.index];
        sep.set_span(span);
        out.push(std::move(sep));
      }
      elems.clear();
      for (size_t k = 0; k < lists.size(); ++k) {
        elems.push_back(saved[k]->element(r));
        bind[lists[k]] = &elems[k];
      }
      run(at + 1, op.end, out);
    }
    for (size_t k = 0; k < lists.size(); ++k) bind[lists[k]] = saved[k];
  }
};

}  // namespace

Template::Template(std::string_view source) {
  LexOptions options;
  options.handle = 0;
  Result<TokenSeq> tokens = lex(source, options);
  if (!tokens.ok()) malformed(tokens.error().first_text());
  auto impl = std::make_unique<Impl>();
  impl->compile(*tokens);
  impl->top_count = impl->direct_count(0, static_cast<uint32_t>(impl->ops.size()));
  impl_ = impl.release();
}

Template::~Template() { delete impl_; }

void Template::expand(TokenSeq& out, std::initializer_list<Arg> args) const {
  expand_spanned(out, SourceSpan::call_site(), args);
}

void Template::expand_spanned(TokenSeq& out, SourceSpan span, std::initializer_list<Arg> args) const {
  // Templates name a handful of variables; the bindings live on the stack.
  constexpr size_t kInline = 16;
  const Value* inline_bind[kInline];
  std::vector<const Value*> heap_bind;
  const Value** bind = inline_bind;
  if (impl_->names.size() > kInline) {
    heap_bind.resize(impl_->names.size());
    bind = heap_bind.data();
  }
  for (size_t slot = 0; slot < impl_->names.size(); ++slot) {
    const std::string& name = impl_->names[slot];
    bind[slot] = nullptr;
    for (const Arg& a : args) {
      if (a.name == name) {
        bind[slot] = &a.value;
        break;
      }
    }
    if (bind[slot] == nullptr) unreachable("quote variable `" + name + "` not bound");
  }
  // Only a fresh sequence: reserving a little more on every append would
  // reallocate each time.
  if (out.empty()) out.reserve(impl_->top_count);
  Expander{*impl_, bind, span}.run(0, static_cast<uint32_t>(impl_->ops.size()), out);
}

}  // namespace tarvo::quote
