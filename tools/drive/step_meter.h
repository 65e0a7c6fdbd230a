// Finds the slowest step of a run, outside the splash and the loading screens.
#pragma once

#include <string>
#include <vector>

namespace tormelix::drive {

class StepMeter {
 public:
  // To be told after each step what it took.
  void Record(double processorSeconds);
  // Forgets the steps so far.
  void Restart() {
    worstSeconds_ = 0;
    worstPlace_.clear();
  }

  // Above 1, a player would have seen the game stutter.
  double WorstVsBudget() const;
  // The layouts that were showing during the slowest step.
  const std::string& WorstPlace() const { return worstPlace_; }

 private:
  double worstSeconds_ = 0;
  std::string worstPlace_;
  std::vector<std::string> layouts_;
  bool loading_ = true;
};

}  // namespace tormelix::drive
