// A state machine with guarded, event-driven and eventless transitions, in which several states can run at once.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace tormelix::STATE_MACHINE {

// `Event` is a struct with a text `Name` and whatever else the callbacks read. An empty name means no event.
template <class Event>
class clsStateMachine {
 public:
  struct clsState;
  using StateRef = std::shared_ptr<const clsState>;
  using Callback = std::function<void(clsStateMachine&, const clsState&, const Event&)>;

  struct clsState {
    std::string Name;
    Callback Entry;
    Callback Exit;
  };

  struct clsTransition {
    StateRef StartState;
    std::string EventName;
    StateRef TargetState;  // Without one it never fires.
    Callback Action;
    std::function<bool(clsStateMachine&, const clsState& target, const Event&)> Guard;
  };

  static StateRef CreateState(std::string name, Callback entry = {}, Callback exit = {}) {
    return std::make_shared<clsState>(clsState{std::move(name), std::move(entry), std::move(exit)});
  }

  void AddTransition(clsTransition transition) { transitions_.push_back(std::move(transition)); }

  // Ignored for a state that already runs, or that no transition mentions.
  void SetInitialState(std::string_view stateName) {
    const StateRef state = findMentioned(stateName);
    if (!state || FindStateInRunningTab(stateName)) return;
    run(state->Entry, *state, {});
    running_.push_back(state);
    settle();
  }

  // Fires at most one transition, then every eventless one that follows. Callbacks may call this again.
  void ProcessEvent(const Event& event) {
    if (fireFirst(event)) settle();
  }

  StateRef FindStateInRunningTab(std::string_view stateName) const {
    const auto state = std::ranges::find(running_, stateName, &clsState::Name);
    return state == running_.end() ? nullptr : *state;
  }

 private:
  static constexpr int kMaxEventlessSteps = 1000;

  void run(const Callback& callback, const clsState& state, const Event& event) {
    if (callback) callback(*this, state, event);
  }

  StateRef findMentioned(std::string_view name) const {
    for (const clsTransition& transition : transitions_) {
      for (const StateRef& state : {transition.StartState, transition.TargetState}) {
        if (state && state->Name == name) return state;
      }
    }
    return nullptr;
  }

  bool fireFirst(const Event& event) {
    for (size_t i = 0; i < transitions_.size(); ++i) {
      const auto& [start, eventName, target, action, guard] = transitions_[i];
      const size_t place = std::ranges::find(running_, start) - running_.begin();
      if (eventName != event.Name || place == running_.size() || !target) continue;
      if (guard && !guard(*this, *target, event)) continue;

      if (start != target) run(start->Exit, *start, event);
      run(action, *target, event);
      running_[place] = target;
      if (start != target) run(target->Entry, *target, event);
      return true;
    }
    return false;
  }

  void settle() {
    for (int steps = 0; fireFirst({}); ++steps)
      Assert(steps < kMaxEventlessSteps, "eventless transitions form a cycle");
  }

  std::deque<clsTransition> transitions_;  // A deque, so that a callback may add one while another fires.
  std::vector<StateRef> running_;
};

}  // namespace tormelix::STATE_MACHINE
