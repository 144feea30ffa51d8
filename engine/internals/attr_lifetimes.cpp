// Which lifetimes a field's type mentions, and the type-shape tests behind
// implicit borrowing.
#include "internals/attr.h"
#include "internals/mod.h"
#include "syntax/text.h"

namespace tarvo::attr {

// A returned set has at least one lifetime. The empty case is recorded here and given as nullopt,
// so callers can skip the borrow without reporting it again.
std::optional<LifetimeSet> borrowable_lifetimes(const ctxt::Ctxt& cx, const name::Name& name,
                                                const FieldDecl& field) {
  LifetimeSet lifetimes;
  collect_lifetimes(field.type, lifetimes);
  if (lifetimes.empty()) {
    cx.error_spanned_by(field, format_text("field `{}` has no lifetimes to borrow", {name.value}));
    return std::nullopt;
  }
  return lifetimes;
}

namespace {

// Looks at the arguments of each segment, not just the last, so `a::B<'a>::C<'b>` yields both 'a
// and 'b.
void collect_from_path(const PathNode& path, LifetimeSet& out) {
  for (const PathSegment& segment : path.segments.items) {
    // `Fn(A) -> B` arguments name no borrowed data.
    if (segment.args.kind != PathArguments::Kind::Angle) continue;
    for (const GenericArgument& arg : segment.args.angle.args.items) {
      switch (arg.kind) {
        case GenericArgument::Kind::Lifetime:
          out.insert(arg.lifetime);
          break;
        case GenericArgument::Kind::Type:
        case GenericArgument::Kind::AssocType:
          // Plain and associated types share `arg.type`, so `Vec<&'a str>` and `Iter<Item = &'a
          // str>` both lead to 'a.
          collect_lifetimes(*arg.type, out);
          break;
        // These kinds are passed over, so a lifetime inside a constraint such as `Item: Tr<'a>` is
        // not collected.
        case GenericArgument::Kind::Const:
        case GenericArgument::Kind::AssocConst:
        case GenericArgument::Kind::Constraint:
          break;
      }
    }
  }
}

}  // namespace

// Walks the type recursively and adds to `out` without clearing it, so the caller supplies the
// starting set. For `&'a [Cow<'b, str>]` the reference gives 'a, the slice leads to the path, and
// its arguments give 'b.
void collect_lifetimes(const TypeNode& ty, LifetimeSet& out) {
  if (const auto* path = ty.as<TypePathNode>()) {
    // The self type of a qualified path is walked as well, so `<T<'a> as Tr>::Out` yields 'a.
    if (path->qself) collect_lifetimes(*path->qself->type, out);
    collect_from_path(path->path, out);
  } else if (const auto* ref = ty.as<TypeReference>()) {
    // An elided lifetime adds nothing, but the target type is still walked: `&Cow<'a, str>` yields
    // 'a.
    if (ref->lifetime) out.insert(*ref->lifetime);
    collect_lifetimes(*ref->elem, out);
  } else if (const auto* slice = ty.as<TypeSlice>()) {
    collect_lifetimes(*slice->elem, out);
  } else if (const auto* array = ty.as<TypeArray>()) {
    collect_lifetimes(*array->elem, out);
  } else if (const auto* ptr = ty.as<TypePtr>()) {
    collect_lifetimes(*ptr->elem, out);
  } else if (const auto* paren = ty.as<TypeParen>()) {
    collect_lifetimes(*paren->elem, out);
  } else if (const auto* group = ty.as<TypeGroup>()) {
    collect_lifetimes(*group->elem, out);
  } else if (const auto* tuple = ty.as<TypeTuple>()) {
    for (const TypeNode& elem : tuple->elems.items) collect_lifetimes(elem, out);
  } else if (const auto* mac = ty.as<TypeMacro>()) {
    // A macro's arguments are raw tokens with no type structure, so they are scanned for anything
    // spelled like a lifetime.
    collect_lifetimes_from_tokens(mac->args.stream, out);
  }
  // Function pointers, `impl Trait`, trait objects, `_`, `!` and unparsed
  // types lend nothing a deserializer could borrow from.
}

// A lifetime in a token stream is a joint apostrophe followed by an identifier. Groups are entered
// recursively, so nesting depth does not hide one.
void collect_lifetimes_from_tokens(const TokenSeq& tokens, LifetimeSet& out) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    const TokenTree& token = tokens[i];
    if (const GroupToken* group = token.group()) {
      collect_lifetimes_from_tokens(group->stream, out);
    } else if (const PunctToken* punct = token.punct();
               punct && punct->ch == '\'' && punct->spacing == PunctSpacing::Joint && i + 1 < tokens.size()) {
      // The token after the apostrophe is taken whatever it is.
      ++i;
      // The bound check in the condition above makes this index valid. If the token is not an
      // identifier it is skipped, and if it is a group its contents are not scanned.
      if (const IdentToken* ident = tokens[i].ident()) {
        LifetimeNode lifetime;
        lifetime.apostrophe = PunctToken('\'', PunctSpacing::Joint, punct->span);
        lifetime.ident = *ident;
        out.insert(std::move(lifetime));
      }
    }
  }
}

// Compares spelling only; nothing is resolved. `str` matches, while `::str` and `core::str` do
// not.
bool is_primitive_path(const PathNode& path, std::string_view name) {
  // The size test also guards the call to front() on the next line.
  if (path.leading || path.segments.size() != 1) return false;
  const PathSegment& segment = path.segments.items.front();
  if (!(segment.ident == name)) return false;
  switch (segment.args.kind) {
    case PathArguments::Kind::None:
      return true;
    case PathArguments::Kind::Angle:
      return segment.args.angle.args.empty();  // `str<>` is still `str`
    case PathArguments::Kind::Paren:
      return false;
  }
  return false;
}

// Invisible groups are removed first, so a type passed in through a macro still matches. A path
// with a self type is refused.
bool is_primitive_type(const TypeNode& ty, std::string_view name) {
  const auto* path = ungroup(ty).as<TypePathNode>();
  return path && !path->qself && is_primitive_path(path->path, name);
}

bool is_str(const TypeNode& ty) { return is_primitive_type(ty, "str"); }

bool is_slice_u8(const TypeNode& ty) {
  const auto* slice = ungroup(ty).as<TypeSlice>();
  // `[u8]` matches, but `[u8; 4]` does not, because an array is a different node from a slice.
  return slice && is_primitive_type(*slice->elem, "u8");
}

bool is_reference(const TypeNode& ty, TypeTest elem) {
  const auto* ref = ungroup(ty).as<TypeReference>();
  // `&mut` references are refused, and the lifetime is not looked at. The `elem` test decides on
  // the target type.
  return ref && !ref->mut_kw && elem(*ref->elem);
}

namespace {

// The angle-bracketed arguments of the last segment when it is `name`.
const Punctuated<GenericArgument>* last_segment_args(const TypeNode& ty, std::string_view name) {
  // Leading segments are ignored, so `Cow<'a, str>` and `std::borrow::Cow<'a, str>` give the same
  // answer. The returned pointer refers into the type node and must not outlive it.
  const auto* path = ungroup(ty).as<TypePathNode>();
  if (!path || path->path.segments.empty()) return nullptr;
  const PathSegment& last = path->path.segments.items.back();
  if (!(last.ident == name) || last.args.kind != PathArguments::Kind::Angle) return nullptr;
  return &last.args.angle.args;
}

}  // namespace

// Needs exactly one argument, and it must be a type that passes `elem`. A bare `Option` has no
// angle brackets and is refused.
bool is_option(const TypeNode& ty, TypeTest elem) {
  const Punctuated<GenericArgument>* args = last_segment_args(ty, "Option");
  if (!args || args->size() != 1) return false;
  const GenericArgument& arg = args->items.front();
  return arg.kind == GenericArgument::Kind::Type && elem(*arg.type);
}

// Both arguments must be written, the lifetime first. `Cow<'a, str>` can match, while `Cow<str>`
// has one argument and is refused.
bool is_cow(const TypeNode& ty, TypeTest elem) {
  const Punctuated<GenericArgument>* args = last_segment_args(ty, "Cow");
  if (!args || args->size() != 2) return false;
  const GenericArgument& lifetime = args->items[0];
  const GenericArgument& inner = args->items[1];
  return lifetime.kind == GenericArgument::Kind::Lifetime && inner.kind == GenericArgument::Kind::Type &&
         elem(*inner.type);
}

bool is_implicitly_borrowed_reference(const TypeNode& ty) {
  return is_reference(ty, is_str) || is_reference(ty, is_slice_u8);
}

// Looks through one level of Option. `Option<&str>` passes, but `Option<Option<&str>>` fails
// because the inner test accepts references only.
bool is_implicitly_borrowed(const TypeNode& ty) {
  return is_implicitly_borrowed_reference(ty) || is_option(ty, is_implicitly_borrowed_reference);
}

}  // namespace tarvo::attr
