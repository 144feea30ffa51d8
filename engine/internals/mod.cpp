/*
 * Follows group elements inward in a loop, without copying any node.
 */
#include "internals/mod.h"

namespace tarvo {

const TypeNode& ungroup(const TypeNode& ty) {
  const TypeNode* inner = &ty;
  while (const TypeGroup* group = inner->as<TypeGroup>()) inner = &*group->elem;
  return *inner;
}

}  // namespace tarvo
