// Stopping the expansion.
//
// A stop ends the derive call at once: the entry functions catch it and
// hand its message to the bridge, which fails the derive with it. Inside
// the engine a stop travels as a C++ exception of type `Stop`; no exception
// ever leaves the entry functions.
#pragma once

#include <exception>
#include <string>

namespace tarvo {

class Stop : public std::exception {
 public:
  explicit Stop(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

[[noreturn]] inline void stop(std::string message) { throw Stop(std::move(message)); }

// "internal error: entered unreachable code", with an optional detail.
[[noreturn]] inline void unreachable(const std::string& detail = {}) {
  stop(detail.empty() ? std::string("internal error: entered unreachable code")
                      : "internal error: entered unreachable code: " + detail);
}

// Whether a stop (or any other exception) is already unwinding the stack.
inline bool stop_under_way() { return std::uncaught_exceptions() > 0; }

}  // namespace tarvo
