/*
 * Wraps generated code in an unnamed constant, after choosing how the runtime library is brought
 * into scope under one fixed alias.
 */
#include "dummy.h"

#include "syntax/quote.h"

namespace tarvo::dummy {

TokenSeq wrap_in_const(const PathNode* custom_path, const TokenSeq& code) {
  TokenSeq alias;
  if (custom_path != nullptr) {
    static const quote::Template use_alias(R"(use #path as _tarvo;)");
    use_alias.expand(alias, {{"path", *custom_path}});
  } else {
    static const quote::Template extern_alias(R"(
        #[allow(unused_extern_crates, clippy::useless_attribute)]
        extern crate tarvo as _tarvo;)");
    extern_alias.expand(alias, {});
  }

  // `const _` can be repeated in a module, so several derives do not collide, and its block keeps
  // the `_tarvo` alias out of the user's scope. The alias precedes the lines that use it.
  static const quote::Template wrapper(R"(
      #[doc(hidden)]
      #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
      const _: () = {
          #alias
          _tarvo::__require_tarvo_not_tarvo_core!();
          #code
      };)");
  TokenSeq out;
  wrapper.expand(out, {{"alias", alias}, {"code", code}});
  return out;
}

}  // namespace tarvo::dummy
