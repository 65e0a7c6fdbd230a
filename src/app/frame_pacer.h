// Turns the real time that passes into the whole steps of logic that are owed.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/director.h"

namespace tormelix {

class FramePacer {
 public:
  int StepsFor(double seconds) {
    // After a stall the game goes on from where it was, instead of rushing to catch up.
    owed_ = std::min(owed_ + seconds / engine::kStepSeconds, kMostSteps);
    // Borrowing a little keeps a 60 Hz display at one step a frame, however its frames jitter.
    const int steps = owed_ < kEarliest ? 0 : std::max(1, static_cast<int>(owed_));
    owed_ -= steps;
    return steps;
  }

  double SecondsToNextStep() const { return (1 - owed_) * engine::kStepSeconds; }

 private:
  static constexpr double kMostSteps = 12;
  static constexpr double kEarliest = 0.6;

  double owed_ = 0;
};

}  // namespace tormelix
