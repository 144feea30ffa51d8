/*
 * Both functions copy the remote path and edit the copy, so the path held by the attributes stays
 * as written.
 */
#include "this.h"

namespace tarvo::this_ {

PathNode this_type(const ast::Container& cont) {
  const PathNode* remote = cont.attrs.remote();
  if (remote == nullptr) return PathNode::from_ident(cont.ident);
  PathNode path = *remote;
  for (PathSegment& segment : path.segments.items) {
    if (segment.args.kind == PathArguments::Kind::Angle) segment.args.angle.turbofish.reset();
  }
  return path;
}

PathNode this_value(const ast::Container& cont) {
  const PathNode* remote = cont.attrs.remote();
  if (remote == nullptr) return PathNode::from_ident(cont.ident);
  PathNode path = *remote;
  for (PathSegment& segment : path.segments.items) {
    AngleArgs& angle = segment.args.angle;
    // A `::` already there keeps its span. `a::B<T>` becomes `a::B::<T>`, as a bare `<` would read
    // as less-than in an expression.
    if (segment.args.kind == PathArguments::Kind::Angle && !angle.turbofish) {
      angle.turbofish = Colon2::at(angle.lt.span);
    }
  }
  return path;
}

}  // namespace tarvo::this_
