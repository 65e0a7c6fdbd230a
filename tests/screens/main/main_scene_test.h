// A logged-in player on the main scene, with a stand-in for the game modes.
#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "core/hook.h"
#include "core/step_hook.h"
#include "engine/director.h"
#include "screens/common/features.h"
#include "screens/common/main_panel.h"
#include "screens/main/main_scene.h"
#include "support/logged_in_test.h"

namespace tormelix {

// The usual path is Arrive, then GoAwayAndReturn as often as needed. Hooks and steps share the one
// list heard_, in the order they fired.
class MainSceneTest : public LoggedInTest {
 protected:
  static constexpr int kFadeFrames = 35;

  using LoggedInTest::LoggedInTest;

  USER::clsUser& Arrive(const std::function<void(UserSaveData&)>& prepare = [](UserSaveData&) {}) {
    USER::clsUser& user = LogIn(prepare);
    Enter();
    return user;
  }

  void Enter() {
    const auto scene = New<SCENE::clsScene>();
    // The scene is made the current one before the UI is loaded into it.
    SCENE::ReplaceScene(*scene);
    MAIN_SCENE::LoadUI(*scene);
    Frames(3);
  }

  // The mode notes whether its scene was running already when it was built.
  void StandInFor(std::string_view mode) {
    FEATURES::Register(FEATURES::Mode{mode}, [this](SCENE::clsScene& scene, FEATURES::BackCb backCb) {
      builtWhileRunning_ = SCENE::GetRunningScene().get() == &scene;
      // Kept for LeaveMode, as the mode has no way out of its own.
      leaveMode_ = std::move(backCb);
      MAIN_PANEL::UpdateStatus({.b = true});
    });
  }

  void LeaveMode() {
    Frames(kFadeFrames);
    // Empties leaveMode_ before the call, so a non-empty leaveMode_ means that a mode is open.
    // Calling this with none open throws std::bad_function_call.
    std::exchange(leaveMode_, nullptr)();
    Frames(3);
  }

  // Needs the task button on screen, and registers the mode again each time, replacing the test's
  // own use of leaveMode_.
  void GoAwayAndReturn() {
    StandInFor("CHAPTER_LAYER");
    Tap("ui_main_task:btn_goto");
    LeaveMode();
  }

  void Overhear(std::initializer_list<HOOK::Hook<>> hooks) {
    for (const HOOK::Hook<> hook : hooks) HOOK::AddHook(hook, "test", [this, hook] { heard_.emplace_back(hook.name); });
  }
  void Overhear(std::initializer_list<GuideStepName> steps) {
    for (const GuideStepName step : steps) {
      HOOK::AddStepHook(step, "test", [this, step] { heard_.emplace_back(step.Name()); });
    }
  }
  // Hands the list over and leaves it empty for the next check.
  std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }

  FEATURES::BackCb leaveMode_;
  bool builtWhileRunning_ = false;
  std::vector<std::string> heard_;
};

}  // namespace tormelix
