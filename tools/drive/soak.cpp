/*
 * Plays a round repeatedly, comparing the counts of what is alive exactly, but memory only as a
 * ratio that is left to the caller to judge.
 */
#include "drive/soak.h"

#include <fmt/format.h>

#include "core/object.h"
#include "core/timer.h"
#include "drive/process_usage.h"
#include "engine/director.h"

namespace tormelix::drive {
namespace {

std::string takeCensus() {
  return fmt::format("{} objects, {} timers and {} nodes", CountObjects(), TIMER::CountTimers(),
                     GetDirector().CountNodes());
}

}  // namespace

double Soak(int rounds, const std::function<void()>& round) {
  round();
  const std::string began = takeCensus();
  double warmMegabytes = ResidentMegabytes();
  for (int number = 2; number <= rounds; ++number) {
    round();
    const std::string left = takeCensus();
    Assert(left == began, fmt::format("round {} left {}; the first left {}", number, left, began));
    // With 100 rounds the baseline is retaken after round 10; below 20 the quotient is under 2, so
    // the first round's reading stays.
    if (number == rounds / 10) warmMegabytes = ResidentMegabytes();
  }
  return ResidentMegabytes() / warmMegabytes;
}

}  // namespace tormelix::drive
