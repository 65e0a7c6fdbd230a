// What the battle sees of its screens. They only show the battle and pass on taps: a battle takes the same course
// without them, and each class here is also the view that shows nothing.
#pragma once

#include <memory>
#include <string>

#include "battle/fwd.h"

namespace tormelix {

class BattleView {
 public:
  virtual ~BattleView() = default;
  // The battle is done with it: it takes itself off the screen and releases what it holds.
  virtual void Dispose() {}
};

class LoadingView : public BattleView {
 public:
  virtual void AddProgress(int /*steps*/) {}
};

class HpBarView : public BattleView {
 public:
  static constexpr double kDefaultActionTime = 0.5;

  // Shows that the warrior's hit points have changed.
  virtual void Update(double /*actionTime*/) {}
  // The warrior has moved.
  virtual void UpdateScreenStatus() {}
};

class HudView : public BattleView {
 public:
  // Only the display: the stage keeps its own time.
  virtual void StartCountDown(double /*seconds*/) {}
  virtual void StopCountDown() {}
  virtual void SetFightCount(int /*count*/, int /*total*/) {}
  virtual void SetManualSkillEnabled(bool) {}
  virtual void SetAutoFightEnabled(bool) {}
  virtual void SetExitBgEnabled(bool) {}
  virtual void SetExitEnabled(bool) {}
  virtual void SetZhenlieButtonEnabled(bool) {}
  virtual void SetDamageDataEnabled(bool) {}
  virtual void AddDamageData(double /*damage*/) {}
};

// The button of a manual skill. The HUD owns it and hands it to the skill with SetWidget.
class SkillButtonView {
 public:
  virtual ~SkillButtonView() = default;

  virtual void SetMp(double value) = 0;
  // Whether the skill is ready may have changed.
  virtual void UpdateEffect() = 0;
};

// The screens provide theirs through Service<BattleScreens>().
class BattleScreens {
 public:
  virtual ~BattleScreens() = default;

  virtual std::shared_ptr<LoadingView> CreateLoading(engine::Node& /*parent*/, int /*steps*/,
                                                     const std::string& /*background*/) {
    return std::make_shared<LoadingView>();
  }
  virtual std::shared_ptr<HudView> CreateHud(engine::Node& /*parent*/, BATTLE::clsBattle&) {
    return std::make_shared<HudView>();
  }
  virtual std::shared_ptr<HpBarView> CreateHpBar(engine::Node& /*parent*/, WARRIOR::clsWarrior&) {
    return std::make_shared<HpBarView>();
  }
  virtual void CloseZhenlieView() {}
};

}  // namespace tormelix
