// How long the renderer has spent in the GL calls that hand work over: drawing its batches and uploading pictures.
// With a software GL much of the drawing happens inside those calls; the rest waits for glFinish.
#pragma once

#include <chrono>

namespace tormelix::backend {

namespace detail {
inline std::chrono::steady_clock::duration submitTime{};
}  // namespace detail

// Since the process began.
inline double SubmitSeconds() { return std::chrono::duration<double>(detail::submitTime).count(); }

// Counts the time of its own life.
class SubmitTimer {
 public:
  SubmitTimer() = default;
  SubmitTimer(const SubmitTimer&) = delete;
  ~SubmitTimer() { detail::submitTime += std::chrono::steady_clock::now() - start_; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace tormelix::backend
