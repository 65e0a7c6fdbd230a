// Each time the player arrives on the main scene, fires the hook with which the guide in progress goes on, or else
// BackToMainLayer.
#pragma once

#include <string>

#include "core/object.h"

namespace tormelix::MAIN_SCENE {

class GuideRouter : public clsObject {
 public:
  void Route();

 private:
  // A player who logs in with the forced guide finished never leaves the first.
  enum class Stage {
    FIRST_ENTER_MAIN_PANEL_NEWBIE_TAG = 1,
    SECOND_ENTER_MAIN_PANEL_NEWBIE_TAG,
    THIRD_ENTER_MAIN_PANEL_NEWBIE_TAG,
  };

  void resumeForcedGuide();
  void renameAfterFirstBattle();
  void resumeOptionalGuide(const std::string& name);
  void awaitSummonCamp();

  Stage stage_ = Stage::FIRST_ENTER_MAIN_PANEL_NEWBIE_TAG;
  EVENT::ListenerRef summonCampListener_;
};

}  // namespace tormelix::MAIN_SCENE
