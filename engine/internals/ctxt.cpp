#include "internals/ctxt.h"

#include "syntax/stop.h"

namespace tarvo::ctxt {

Ctxt::~Ctxt() noexcept(false) {
  // While another stop unwinds, its message is the one the user must see.
  if (errors_ && !stop_under_way()) stop("forgot to check for errors");
}

void Ctxt::record(SyntaxError error) const {
  if (!errors_) unreachable("error recorded after the collector was checked");
  errors_->push_back(std::move(error));
}

Result<std::monostate> Ctxt::check() {
  if (!errors_) unreachable("error collector checked twice");
  std::vector<SyntaxError> errors = std::move(*errors_);
  errors_.reset();
  if (errors.empty()) return std::monostate{};
  SyntaxError combined = std::move(errors.front());
  for (size_t i = 1; i < errors.size(); ++i) combine_errors(combined, std::move(errors[i]));
  return combined;
}

}  // namespace tarvo::ctxt
