// Expressions.
//
// The forms the rewriting walks visit become nodes; every other form is read
// for its extent and kept as the tokens it spans. The extent follows the
// language: operator precedence, the struct-literal restriction in the heads
// of `if`/`while`/`match`/`for`, closures reaching as far right as they can.
#include "syntax/parse_detail.h"

namespace tarvo {
namespace parse_detail {
namespace {

// Binding strength of binary operators, weakest first.
enum Prec : int {
  // The levels matter by order alone. A left operand passes its own level plus one as the minimum
  // for what follows, which shuts out its own level and admits every stronger one. As the weakest
  // level, kAssign is also the minimum that reads a whole expression.
  kAssign = 1,
  kRange = 2,
  kOr = 3,
  kAnd = 4,
  kCompare = 5,
  kBitOr = 6,
  kBitXor = 7,
  kBitAnd = 8,
  kShift = 9,
  kArith = 10,
  kTerm = 11,
  // Unary operators have no level here: prefix() applies them before the operator loop runs, so
  // they bind tighter than a cast and `-a as T` casts `-a`.
  kCast = 12,
};

// The binary operator at the cursor: how strongly it binds, how many
// punctuation tokens it takes, and the forms that need their own handling.
struct BinOp {
  int prec = 0;
  // Only binary() consumes tokens by this count; casts and ranges take their own tokens in cast()
  // and range_end().
  size_t len = 0;          // punctuation tokens making the operator
  bool cast = false;       // `as`
  bool assign = false;     // `=`
  bool compound = false;   // `+=` and the like
  bool compare = false;
  bool range = false;
};

// `c1 c2` joint, then `c3` joint to `c2`.
bool peek_punct3(const ParseStream& s, char c1, char c2, char c3) {
  return peek_punct2(s, c1, c2, 0) && peek_punct2(s, c2, c3, 1);
}

// Looks without consuming, and nullopt means the expression ends at the cursor. In each case
// longer operators are tested before their own prefixes; otherwise `a && b` would be read as `a &
// (&b)`.
std::optional<BinOp> peek_binop(const ParseStream& s) {
  const TokenTree* t = s.peek();
  if (!t) return std::nullopt;
  if (t->is_ident("as")) return BinOp{kCast, 1, true};
  const PunctToken* p = t->punct();
  if (!p) return std::nullopt;
  const char c = p->ch;
  auto op = [](int prec, size_t len) { return BinOp{prec, len}; };
  auto compound = [](size_t len) {
    BinOp b{kAssign, len};
    b.compound = true;
    return b;
  };
  auto compare = [](size_t len) {
    BinOp b{kCompare, len};
    b.compare = true;
    return b;
  };
  switch (c) {
    case '<':
    case '>':
      // For `>>=` the three-character test has to come first: the `>>` test would also match and
      // leave a stray `=` behind.
      if (peek_punct3(s, c, c, '=')) return compound(3);
      if (peek_punct2(s, c, c)) return op(kShift, 2);
      if (peek_punct2(s, c, '=')) return compare(2);
      return compare(1);
    case '=':
      if (peek_punct2(s, '=', '=')) return compare(2);
      // `=>` is not an operator, so an expression followed by it ends there instead of turning
      // into an assignment.
      if (peek_punct2(s, '=', '>')) return std::nullopt;
      {
        BinOp b{kAssign, 1};
        b.assign = true;
        return b;
      }
    case '!':
      if (peek_punct2(s, '!', '=')) return compare(2);
      return std::nullopt;
    case '&':
      if (peek_punct2(s, '&', '&')) return op(kAnd, 2);
      if (peek_punct2(s, '&', '=')) return compound(2);
      return op(kBitAnd, 1);
    case '|':
      if (peek_punct2(s, '|', '|')) return op(kOr, 2);
      if (peek_punct2(s, '|', '=')) return compound(2);
      return op(kBitOr, 1);
    case '-':
      // `->` ends the expression as well; any other `-` shares the arithmetic handling below.
      if (peek_punct2(s, '-', '>')) return std::nullopt;
      [[fallthrough]];
    case '+':
    case '*':
    case '/':
    case '%':
    case '^':
      if (peek_punct2(s, c, '=')) return compound(2);
      return op(c == '+' || c == '-' ? kArith : c == '^' ? kBitXor : kTerm, 1);
    case '.':
      if (peek_punct3(s, '.', '.', '=') || peek_punct3(s, '.', '.', '.')) {
        BinOp b{kRange, 3};
        b.range = true;
        return b;
      }
      if (peek_punct2(s, '.', '.')) {
        BinOp b{kRange, 2};
        b.range = true;
        return b;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

bool peek_range_op(const ParseStream& s) { return peek_punct2(s, '.', '.'); }

// Consumes `..`, `..=` or `...`; true when the range is inclusive and so needs an end.
bool skip_range_op(ParseStream& s) {
  // Callers have already seen two joint dots, so both are taken without a check.
  s.next();
  s.next();
  if (s.peek_punct('=') || s.peek_punct('.')) {
    // The third character belongs to the operator only when joint.
    const TokenTree& second = s.seq()[s.position() - 1];
    // In `a..=b` the second dot is joint and `=` joins the operator. In `a.. = b` it is not, so
    // `=` stays for the loop in expr(), which reads an assignment to `a..`.
    if (second.punct()->spacing == PunctSpacing::Joint) {
      s.next();
      return true;
    }
  }
  return false;
}

// Decides whether an optional operand is present, after a range operator or after `return`,
// `break` and the like. It looks at the first token or two only, so a true answer does not promise
// that the operand will parse.
bool can_begin_expr(const ParseStream& s, bool allow_struct) {
  const TokenTree* t = s.peek();
  if (!t) return false;
  if (t->literal()) return true;
  // With allow_struct false a brace is the body of the enclosing construct: in `for i in 0.. {`
  // the range has no end and the brace is left for the loop.
  if (const GroupToken* g = t->group()) return g->delimiter != GroupDelimiter::Brace || allow_struct;
  if (const IdentToken* id = t->ident()) {
    // A raw identifier is a plain name even when its text is a keyword; other keywords count only
    // if they are listed below.
    if (id->is_raw() || !is_keyword(id->text)) return true;
    static constexpr std::string_view kStarters[] = {
        "true", "false", "if",    "match", "loop",  "while", "for",   "unsafe", "async", "const",  "move",
        "return", "break", "continue", "let", "self", "Self", "super", "crate", "yield", "static", "_", "become"};
    for (std::string_view k : kStarters) {
      if (id->text == k) return true;
    }
    return false;
  }
  const PunctToken& p = *t->punct();
  switch (p.ch) {
    case '-':
    case '!':
    case '*':
    case '&':
    case '|':
    case '<':
    case '#':
    case '\'':
      return true;
    case '.':
      return peek_range_op(s);
    case ':':
      return peek_colon2(s);
    default:
      return false;
  }
}

// A precedence-climbing reader over one stream; made per group entered.
class ExprParser {
 public:
  explicit ExprParser(ParseStream& s) : s_(s) {}

  // Reads one operand with prefix(), then folds in operators of at least min_prec from left to
  // right. Throughout the loop `lhs` covers exactly the tokens from `start` to the cursor, which
  // is why it can be replaced by verbatim(start) at any step. The first weaker operator is left
  // for the caller.
  Result<ExprNode> expr(int min_prec, bool allow_struct) {
    DepthGuard guard(s_);
    if (!guard.ok()) return guard.error();
    const size_t start = s_.position();
    ExprNode lhs;
    TARVO_TRY(lhs, prefix(allow_struct));
    bool after_compare = false;
    bool after_range = false;
    size_t links = 0;
    while (true) {
      std::optional<BinOp> op = peek_binop(s_);
      if (!op || op->prec < min_prec) break;
      // Each operator nests the tree one level deeper; bound it like recursion.
      if (++links + s_.depth() > kMaxDepth) return guard.error();
      [[maybe_unused]] bool ok;
      if (op->cast) {
        TARVO_TRY(ok, cast(lhs));
        continue;
      }
      // The right side of a comparison is read at kCompare + 1, so the second `<` of `a < b < c`
      // surfaces in this same loop. In `a < b && c < d` it is read by the nested call for the
      // right side of `&&`, which has flags of its own.
      if (op->compare && after_compare) return s_.error("comparison operators cannot be chained");
      after_compare = op->compare;
      if (op->range) {
        // `a..b..c` ends up here: the end of the first range is read above range level, which
        // leaves the second `..` to this loop.
        if (after_range) return s_.error("unexpected token");
        after_range = true;
        TARVO_TRY(ok, range_end(allow_struct));
        lhs = verbatim(start);
        continue;
      }
      TARVO_TRY(ok, binary(lhs, *op, start, allow_struct));
    }
    return lhs;
  }

 private:
  // `lhs as T`, in place.
  Result<bool> cast(ExprNode& lhs) {
    ExprCast c;
    c.as_kw = *s_.next().ident();
    // No `+` is admitted in the type, so `a as T + b` adds `b` to the cast instead of reading a `T
    // + b` bound.
    TARVO_TRY(*c.type, parse_type_with(s_, false));
    *c.expr = std::move(lhs);
    lhs = ExprNode(std::move(c));
    return true;
  }

  // `lhs op rhs`, in place; an assignment is kept as its tokens.
  Result<bool> binary(ExprNode& lhs, const BinOp& op, size_t start, bool allow_struct) {
    std::vector<PunctToken> tokens;
    for (size_t i = 0; i < op.len; ++i) tokens.push_back(*s_.next().punct());
    const bool right = op.assign || op.compound;
    ExprNode rhs;
    // One level higher makes an operator group to the left: in `a - b - c` the right side is read
    // at 11, stops before the second `-` at 10, and the loop wraps `a - b`. Assignments pass their
    // own level, so `a = b = c` groups to the right.
    TARVO_TRY(rhs, expr(right ? op.prec : op.prec + 1, allow_struct));
    if (op.assign) {
      // The right side was read only to move the cursor past it; its node is dropped. Compound
      // assignments such as `a += b` do become ExprBinary.
      lhs = verbatim(start);
    } else {
      lhs = ExprNode(ExprBinary{Box<ExprNode>(std::move(lhs)), std::move(tokens), Box<ExprNode>(std::move(rhs))});
    }
    return true;
  }

  // Copies up to the cursor, so it has to be called after the last token of the form is consumed.
  ExprNode verbatim(size_t start) const { return ExprNode(ExprVerbatim{copy_range(s_, start, s_.position())}); }

  // The range operator at the cursor and its optional end.
  Result<bool> range_end(bool allow_struct) {
    const bool inclusive = skip_range_op(s_);
    // The end is optional for `..` but not for `..=` or `...`.
    if (!can_begin_expr(s_, allow_struct)) {
      if (inclusive) return s_.error("inclusive range with no end");
      return true;
    }
    ExprNode rhs;
    // Everything stronger than a range belongs to its end: `a..b || c` ends at `b || c`, while a
    // following `=` is left to the caller.
    TARVO_TRY(rhs, expr(kRange + 1, allow_struct));
    return true;
  }

  // Dispatch only: each form is read by its own function so that a deep
  // nesting costs little stack per level.
  Result<ExprNode> prefix(bool allow_struct) {
    // This needs a guard besides the one in expr(): `!!!x` or `&&&x` recurses through prefix()
    // alone.
    DepthGuard guard(s_);
    if (!guard.ok()) return guard.error();
    const size_t start = s_.position();
    const TokenTree* t = s_.peek();
    if (!t) return s_.error("expected expression");
    if (const PunctToken* p = t->punct()) {
      switch (p->ch) {
        case '-':
        case '!':
        case '*':
          // `-=` cannot start an operand, so it falls through to the error below.
          if (p->ch == '-' && peek_punct2(s_, '-', '=')) break;
          return unary(allow_struct);
        case '&':
          return reference(start, allow_struct);
        case '.':
          if (peek_range_op(s_)) return prefix_range(start, allow_struct);
          break;
        case '|':
          return closure(start, allow_struct);
        case '<':
          return qself_path(start);
        case ':':
          if (peek_colon2(s_)) return path_expr(start, allow_struct);
          break;
        case '\'':
          if (s_.peek_lifetime()) return labeled(start, allow_struct);
          break;
        case '#':
          return attributed(start, allow_struct);
        default:
          break;
      }
      return s_.error("expected expression");
    }
    if (t->literal()) return literal(start);
    if (const GroupToken* g = t->group()) {
      switch (g->delimiter) {
        case GroupDelimiter::None:
          return invisible_group(start, *g);
        case GroupDelimiter::Parenthesis:
          return paren_group(start, *g);
        case GroupDelimiter::Bracket:
          return bracket_group(start, *g);
        case GroupDelimiter::Brace:
          // The block is stepped over as a single token and its contents are not parsed here.
          s_.next();
          return postfix(start, verbatim(start), true);
      }
    }
    // Punctuation, literals and groups are handled above, so the token is an identifier.
    const IdentToken& id = *t->ident();
    if (id.is_raw() || !is_keyword(id.text) || is_path_segment_keyword(id.text)) return path_expr(start, allow_struct);
    return keyword(start, id.text, allow_struct);
  }

  Result<ExprNode> unary(bool allow_struct) {
    ExprUnary u;
    u.op = *s_.next().punct();
    // The operand comes from prefix(), which includes its postfix chain but no binary operator:
    // `-a.b + c` is `(-a.b) + c`.
    TARVO_TRY(*u.operand, prefix(allow_struct));
    return ExprNode(std::move(u));
  }

  // `&x`, `&&x`, `&mut x`, `&raw const x`.
  Result<ExprNode> reference(size_t start, bool allow_struct) {
    const PunctToken& amp = *s_.next().punct();
    // `&&` arrives as two joint tokens and both are taken here. In `& &x` the second `&` is read
    // by the recursive call.
    if (amp.spacing == PunctSpacing::Joint && s_.peek_punct('&')) s_.next();
    if (s_.peek_ident("mut")) {
      s_.next();
    } else if (s_.peek_ident("raw") && (s_.peek_ident("const", 1) || s_.peek_ident("mut", 1))) {
      // `raw` is an operator word only when `const` or `mut` follows; in `&raw` or `&raw.x` it is
      // an ordinary name and stays part of the operand.
      s_.next();
      s_.next();
    }
    ExprNode operand;
    TARVO_TRY(operand, prefix(allow_struct));
    return verbatim(start);
  }

  Result<ExprNode> prefix_range(size_t start, bool allow_struct) {
    [[maybe_unused]] bool ok;
    TARVO_TRY(ok, range_end(allow_struct));
    return verbatim(start);
  }

  Result<ExprNode> qself_path(size_t start) {
    PathExprNode path;
    TARVO_TRY(path, parse_qualified_path(s_, PathStyle::Expr));
    return postfix(start, ExprNode(ExprPath{std::move(path)}), false);
  }

  // `'outer: loop { ... }`.
  Result<ExprNode> labeled(size_t start, bool allow_struct) {
    LifetimeNode label;
    TARVO_TRY(label, s_.parse_lifetime());
    PunctToken colon;
    TARVO_TRY(colon, s_.parse_punct(':'));
    // Checked here because prefix() below would accept any expression after the label.
    if (!(s_.peek_ident("loop") || s_.peek_ident("while") || s_.peek_ident("for") ||
          s_.peek_group(GroupDelimiter::Brace))) {
      return s_.error("expected `while`, `for`, `loop` or `{` after a label");
    }
    ExprNode body;
    TARVO_TRY(body, prefix(allow_struct));
    return postfix(start, verbatim(start), true);
  }

  Result<ExprNode> attributed(size_t start, bool allow_struct) {
    std::vector<AttributeNode> attrs;
    TARVO_TRY(attrs, s_.parse_outer_attributes());
    ExprNode inner;
    // The attribute covers one operand: in `#[a] x + y` it goes with `x`, and the `+` is left to
    // the loop in expr().
    TARVO_TRY(inner, prefix(allow_struct));
    return verbatim(start);
  }

  Result<ExprNode> literal(size_t start) {
    ExprLit l{*s_.next().literal()};
    return postfix(start, ExprNode(std::move(l)), false);
  }

  Result<ExprNode> invisible_group(size_t start, const GroupToken& g) {
    s_.next();
    ParseStream in = s_.nested(g);
    ExprParser inner(in);
    ExprNode e;
    // Struct literals are allowed again inside any group, even within an `if` or `match` head,
    // because the delimiters settle where the brace belongs.
    TARVO_TRY(e, inner.expr(kAssign, true));
    if (!in.is_empty()) return in.error("unexpected token");
    return postfix(start, ExprNode(ExprGroup{Delim{g.delimiter, g.span}, Box<ExprNode>(std::move(e))}), false);
  }

  // `(e)`, `()` and tuples.
  Result<ExprNode> paren_group(size_t start, const GroupToken& g) {
    s_.next();
    ParseStream in = s_.nested(g);
    ExprParser inner(in);
    if (in.is_empty()) return postfix(start, verbatim(start), true);
    ExprNode e;
    TARVO_TRY(e, inner.expr(kAssign, true));
    // Nothing left after the first expression means plain parentheses, which get a node. In `(e,)`
    // the comma is still there, so it is read as a tuple and kept as tokens.
    if (in.is_empty()) {
      return postfix(start, ExprNode(ExprParen{Delim{g.delimiter, g.span}, Box<ExprNode>(std::move(e))}), false);
    }
    [[maybe_unused]] bool ok;
    TARVO_TRY(ok, inner.rest_of_list());
    return postfix(start, verbatim(start), true);
  }

  // `[a, b]` and `[a; n]`.
  Result<ExprNode> bracket_group(size_t start, const GroupToken& g) {
    s_.next();
    ParseStream in = s_.nested(g);
    ExprParser inner(in);
    if (!in.is_empty()) {
      ExprNode e;
      TARVO_TRY(e, inner.expr(kAssign, true));
      if (in.peek_punct(';')) {
        in.next();
        ExprNode len;
        TARVO_TRY(len, inner.expr(kAssign, true));
        // The length is a single expression, so nothing may follow it, not even a comma.
        if (!in.is_empty()) return in.error("expected `]`");
      } else if (!in.is_empty()) {
        [[maybe_unused]] bool ok;
        TARVO_TRY(ok, inner.rest_of_list());
      }
    }
    return postfix(start, verbatim(start), true);
  }

  // After the first element of a comma-separated list: `, e, e,` to the end.
  Result<bool> rest_of_list() {
    // Expects the cursor at the end or on a comma; two elements with no comma between them fail in
    // parse_punct.
    while (!s_.is_empty()) {
      PunctToken comma;
      TARVO_TRY(comma, s_.parse_punct(','));
      if (s_.is_empty()) break;
      ExprNode e;
      TARVO_TRY(e, expr(kAssign, true));
    }
    return true;
  }

  Result<ExprNode> path_expr(size_t start, bool allow_struct) {
    PathExprNode path;
    TARVO_TRY(path, parse_qualified_path(s_, PathStyle::Expr));
    // `name != (b)` is a comparison, not a macro call, so a `!` joined to `=` is ruled out first.
    if (s_.peek_punct('!') && !peek_punct2(s_, '!', '=')) {
      const TokenTree* g = s_.peek(1);
      // The macro's arguments are one group token, skipped unparsed since they need not be
      // expressions. A brace counts here even when allow_struct is false: in `if m!{} {` the first
      // one belongs to the macro.
      if (g && g->group() && g->group()->delimiter != GroupDelimiter::None) {
        s_.next();
        s_.next();
        return postfix(start, verbatim(start), true);
      }
    }
    // With allow_struct false the path ends here and the brace stays for block_required(). The
    // fields of a struct literal are not parsed.
    if (allow_struct && s_.peek_group(GroupDelimiter::Brace)) {
      s_.next();
      return postfix(start, verbatim(start), true);
    }
    return postfix(start, ExprNode(ExprPath{std::move(path)}), false);
  }

  Result<ExprNode> block_required() {
    if (!s_.peek_group(GroupDelimiter::Brace)) return s_.error("expected `{`");
    s_.next();
    // An empty placeholder, so that callers can use TARVO_TRY with a node variable. They discard
    // it and keep the token range instead.
    return ExprNode();
  }

  // A pattern, read for its extent only: up to a top-level token in `stops`
  // (`=` never counts when part of `==`, `=>`, `..=`, `<=` and the like).
  Result<bool> skip_pattern(bool stop_at_eq, bool stop_at_in, bool stop_at_closure_sep) {
    const size_t begin = s_.position();
    while (const TokenTree* t = s_.peek()) {
      if (stop_at_in && t->is_ident("in")) break;
      if (const PunctToken* p = t->punct()) {
        // Takes an operator ending in `=` as a pair. For `0..=5 = x` the first dot is stepped over
        // alone, the second goes together with its `=`, and the scan stops at the lone `=`.
        if (p->spacing == PunctSpacing::Joint && s_.peek_punct('=', 1)) {
          s_.next();
          s_.next();
          continue;
        }
        // Skipped as a pair so that the colons in `a::B` do not look like the start of a closure
        // parameter's type.
        if (peek_colon2(s_)) {
          s_.next();
          s_.next();
          continue;
        }
        if (stop_at_eq && p->ch == '=') break;
        // Commas, bars and colons inside parentheses, brackets or braces are not seen, because a
        // group is a single token here.
        if (stop_at_closure_sep && (p->ch == ',' || p->ch == '|' || p->ch == ':')) break;
      }
      s_.next();
    }
    // An empty pattern is an error, as in `|, a|`.
    if (s_.position() == begin) return s_.error("expected pattern");
    return true;
  }

  Result<ExprNode> closure(size_t start, bool allow_struct) {
    // `||` is an empty parameter list, not an opening bar followed by a pattern.
    if (peek_punct2(s_, '|', '|')) {
      s_.next();
      s_.next();
    } else {
      PunctToken open;
      TARVO_TRY(open, s_.parse_punct('|'));
      while (!s_.peek_punct('|')) {
        [[maybe_unused]] bool ok;
        TARVO_TRY(ok, skip_pattern(false, false, true));
        if (s_.peek_punct(':')) {
          s_.next();
          TypeNode ty;
          TARVO_TRY(ty, parse_type_with(s_, false));
        }
        // Without a comma the list must end, which the closing `|` below enforces. After a
        // trailing comma the loop condition sees that bar and stops.
        if (!s_.peek_punct(',')) break;
        s_.next();
      }
      PunctToken close;
      TARVO_TRY(close, s_.parse_punct('|'));
    }
    if (peek_punct2(s_, '-', '>')) {
      ReturnType r;
      TARVO_TRY(r, parse_return_type(s_));
      ExprNode body;
      // A closure with a written return type needs a block, and its extent stops right after it.
      TARVO_TRY(body, block_required());
      return verbatim(start);
    }
    ExprNode body;
    // Reading from the weakest level takes everything to the right: `|x| x + 1` has `x + 1` as its
    // body. `start` lies before any `async`, `move` or `static`, so the kept tokens include them.
    TARVO_TRY(body, expr(kAssign, allow_struct));
    return verbatim(start);
  }

  // Heads refuse struct literals, so the brace after `if a` remains for the block_required() call
  // that follows.
  Result<ExprNode> condition() { return expr(kAssign, false); }

  Result<ExprNode> if_expr(size_t start) {
    s_.next();
    ExprNode e;
    TARVO_TRY(e, condition());
    TARVO_TRY(e, block_required());
    if (s_.peek_ident("else")) {
      s_.next();
      if (s_.peek_ident("if")) {
        const size_t nested_start = s_.position();
        // An `else if` chain recurses directly, without passing through expr() or prefix(), so
        // each step has to count its own level.
        DepthGuard guard(s_);
        if (!guard.ok()) return guard.error();
        TARVO_TRY(e, if_expr(nested_start));
      } else {
        TARVO_TRY(e, block_required());
      }
    }
    return verbatim(start);
  }

  Result<ExprNode> keyword(size_t start, const std::string& w, bool allow_struct) {
    ExprNode e;
    [[maybe_unused]] bool ok;
    if (w == "true" || w == "false" || w == "_") {
      s_.next();
      return postfix(start, verbatim(start), true);
    }
    if (w == "if") {
      TARVO_TRY(e, if_expr(start));
      return postfix(start, std::move(e), true);
    }
    if (w == "match") {
      s_.next();
      TARVO_TRY(e, condition());
      TARVO_TRY(e, block_required());
      return postfix(start, verbatim(start), true);
    }
    if (w == "loop" || w == "unsafe" || w == "const") {
      s_.next();
      TARVO_TRY(e, block_required());
      return postfix(start, verbatim(start), true);
    }
    if (w == "while") {
      s_.next();
      TARVO_TRY(e, condition());
      TARVO_TRY(e, block_required());
      return postfix(start, verbatim(start), true);
    }
    if (w == "for") {
      s_.next();
      TARVO_TRY(ok, skip_pattern(false, true, false));
      IdentToken in_kw;
      TARVO_TRY(in_kw, s_.parse_keyword("in"));
      TARVO_TRY(e, condition());
      TARVO_TRY(e, block_required());
      return postfix(start, verbatim(start), true);
    }
    if (w == "async") {
      s_.next();
      if (s_.peek_ident("move")) s_.next();
      // Covers `async |x|`, `async move |x|` and the empty `||`; anything else has to be a block.
      if (s_.peek_punct('|')) return closure(start, allow_struct);
      TARVO_TRY(e, block_required());
      return postfix(start, verbatim(start), true);
    }
    if (w == "move" || w == "static") {
      s_.next();
      if (w == "static" && s_.peek_ident("move")) s_.next();
      if (!s_.peek_punct('|')) return s_.error("expected `|`");
      return closure(start, allow_struct);
    }
    if (w == "let") {
      s_.next();
      TARVO_TRY(ok, skip_pattern(true, false, false));
      PunctToken eq;
      TARVO_TRY(eq, s_.parse_punct('='));
      // Reading from kCompare stops before `&&` and `||`. In `if let Some(x) = a && b` the value
      // is `a`, and the loop in expr() then joins the whole `let` to `b`.
      TARVO_TRY(e, expr(kCompare, allow_struct));
      return verbatim(start);
    }
    if (w == "return" || w == "break" || w == "continue" || w == "yield" || w == "become") {
      s_.next();
      // The label goes first, so in `break 'a x` the value test below looks at `x`. `continue`
      // takes a label but no value.
      if ((w == "break" || w == "continue") && s_.peek_lifetime()) {
        LifetimeNode label;
        TARVO_TRY(label, s_.parse_lifetime());
      }
      // A value is read only if one can start here, and it reaches as far right as possible:
      // `return a + b` returns the sum.
      if (w != "continue" && can_begin_expr(s_, allow_struct)) TARVO_TRY(e, expr(kAssign, allow_struct));
      return verbatim(start);
    }
    // Keywords that cannot start an expression, such as `else` or `where`, end here.
    return s_.error("expected expression, found keyword `" + w + "`");
  }

  // Calls, indexing, field access, method calls, `?` and `.await` after an
  // operand. `pending` marks an operand whose node is its token range, made
  // only when needed so that a long chain is copied once.
  Result<ExprNode> postfix(size_t start, ExprNode lhs, bool pending) {
    // Has to run before `lhs` becomes the base of a new node or is returned, because while
    // `pending` is set its node does not cover the links read so far. In `a.b()?.c[0]` the call
    // and `?` only set the flag, `.c` copies `a.b()?` once as its base, and `[0]` wraps the field
    // without a copy.
    auto settle = [&] {
      if (pending) lhs = verbatim(start);
      pending = false;
    };
    size_t links = 0;
    while (const TokenTree* t = s_.peek()) {
      // A chain nests the tree one level per link; bound it like recursion.
      if (++links + s_.depth() > kMaxDepth) return s_.error("recursion limit reached while parsing");
      if (t->is_punct('?')) {
        s_.next();
        pending = true;
        continue;
      }
      // `a..b` is left alone here, so the loop in expr() sees the range operator.
      if (t->is_punct('.') && !peek_range_op(s_)) {
        const TokenTree* m = s_.peek(1);
        if (m && m->is_ident("await")) {
          s_.next();
          s_.next();
          pending = true;
          continue;
        }
        if (m && m->ident()) {
          // Counted from the dot: the name is at 1, then either the arguments at 2, or `::` at 2
          // and 3 with `<` at 4. A name followed by neither is a field.
          const bool method = s_.peek_group(GroupDelimiter::Parenthesis, 2) ||
                              (peek_colon2(s_, 2) && s_.peek_punct('<', 4));
          if (method) {
            s_.next();
            s_.next();
            if (peek_colon2(s_)) {
              Colon2 c;
              TARVO_TRY(c, parse_colon2(s_));
              AngleArgs args;
              TARVO_TRY(args, parse_angle_args(s_, c));
            }
            if (!s_.peek_group(GroupDelimiter::Parenthesis)) return s_.error("expected `(`");
            [[maybe_unused]] bool ok;
            // A method call gets no node: its arguments are checked and dropped, and the chain so
            // far is kept as tokens.
            TARVO_TRY(ok, call_args());
            pending = true;
            continue;
          }
        }
        // Integers are tuple members. A float is accepted because `t.0.1` can hold `0.1` as one
        // literal, which is stored as a single member token.
        if (m && (m->ident() || (m->literal() && m->literal()->kind() == LiteralKind::Integer) ||
                  (m->literal() && m->literal()->kind() == LiteralKind::Float))) {
          settle();
          ExprField f;
          f.dot = *s_.next().punct();
          f.member = s_.next();
          *f.base = std::move(lhs);
          lhs = ExprNode(std::move(f));
          continue;
        }
        // Steps over the dot first, so the error is raised with the cursor on the token where a
        // name was needed.
        s_.next();
        return s_.error("expected identifier");
      }
      if (const GroupToken* g = t->group()) {
        if (g->delimiter == GroupDelimiter::Parenthesis) {
          settle();
          ExprCall call;
          call.paren = Delim{g->delimiter, g->span};
          s_.next();
          ParseStream in = s_.nested(*g);
          ExprParser inner(in);
          // Both `f(a, b)` and `f(a, b,)` store two items; the first stores one comma and the
          // second two, which is how a trailing comma is preserved.
          while (!in.is_empty()) {
            ExprNode arg;
            TARVO_TRY(arg, inner.expr(kAssign, true));
            call.args.items.push_back(std::move(arg));
            if (in.is_empty()) break;
            PunctToken comma;
            TARVO_TRY(comma, in.parse_punct(','));
            call.args.seps.push_back(comma);
          }
          *call.func = std::move(lhs);
          lhs = ExprNode(std::move(call));
          continue;
        }
        if (g->delimiter == GroupDelimiter::Bracket) {
          settle();
          ExprIndex ix;
          ix.bracket = Delim{g->delimiter, g->span};
          s_.next();
          ParseStream in = s_.nested(*g);
          ExprParser inner(in);
          // An index is exactly one expression: empty brackets fail inside expr(), and leftover
          // tokens fail on the next check.
          TARVO_TRY(*ix.index, inner.expr(kAssign, true));
          if (!in.is_empty()) return in.error("expected `]`");
          *ix.expr = std::move(lhs);
          lhs = ExprNode(std::move(ix));
          continue;
        }
      }
      // Any other token ends the chain, including a brace, which may be the body of an enclosing
      // `if` or `match`.
      break;
    }
    settle();
    return lhs;
  }

  // A parenthesized argument list, read for its extent and validity.
  Result<bool> call_args() {
    const GroupToken& g = *s_.next().group();
    ParseStream in = s_.nested(g);
    ExprParser inner(in);
    if (in.is_empty()) return true;
    ExprNode e;
    TARVO_TRY(e, inner.expr(kAssign, true));
    return inner.rest_of_list();
  }

  ParseStream& s_;
};

}  // namespace

// Does not require the stream to be used up: the cursor stops at the first token that cannot
// continue the expression, and the caller decides whether that token is allowed.
Result<ExprNode> parse_expr_with(ParseStream& s, bool allow_struct) { return ExprParser(s).expr(kAssign, allow_struct); }

// Accepts the same starts as parse_const_arg(), so the two need to change together. A `-` counts
// only when a literal follows, and a plain path is not accepted.
bool peek_const_arg_start(const ParseStream& s) {
  const TokenTree* t = s.peek();
  if (!t) return false;
  if (t->literal() || t->is_ident("true") || t->is_ident("false")) return true;
  if (s.peek_group(GroupDelimiter::Brace)) return true;
  const TokenTree* n = s.peek(1);
  return t->is_punct('-') && n && n->literal();
}

// Reads one argument and no operators: in `1 + 2` only the `1` is taken. Literals and negated
// literals become nodes.
Result<ExprNode> parse_const_arg(ParseStream& s) {
  const TokenTree* t = s.peek();
  if (!t) return s.error("expected const argument");
  if (const LiteralToken* lit = t->literal()) {
    ExprLit l{*lit};
    s.next();
    return ExprNode(std::move(l));
  }
  if (t->is_punct('-') && s.peek(1) && s.peek(1)->literal()) {
    ExprUnary u;
    u.op = *s.next().punct();
    *u.operand = ExprNode(ExprLit{*s.next().literal()});
    return ExprNode(std::move(u));
  }
  if (t->is_ident("true") || t->is_ident("false") || s.peek_group(GroupDelimiter::Brace)) {
    TokenSeq one;
    // A block is a single group token, so one push keeps `true`, `false` or the entire `{ ... }`,
    // whose contents are not parsed.
    one.push(s.next());
    return ExprNode(ExprVerbatim{std::move(one)});
  }
  return s.error("expected const argument");
}

}  // namespace parse_detail
}  // namespace tarvo
