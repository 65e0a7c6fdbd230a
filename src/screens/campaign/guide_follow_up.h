// What the campaign does for the guides, whose lessons follow its first battles.
#pragma once

#include "screens/battle/result/fight_win_window.h"

namespace tormelix::CHART_NEBULAR_LAYER {

// Tells the server that a guide's battle has been fought, won or not, when the Normal track stands at one.
void ReportGuidedBattle();

// The next lesson is chosen by the progress that the last win left.
void NoteWin(int progress);

// Starts the lesson about a nebula's reward, if the open nebula has all its stars and the player has not had it yet.
bool TryGuideToSkillPoint();

// While it lives, each close of a victory window leads to the next lesson, once the other windows have closed too.
class clsGuideFollowUp : public clsObject, public Singleton<clsGuideFollowUp> {
 public:
  // All roads share one, or each would ask for the lesson. The caller releases it.
  static std::shared_ptr<clsGuideFollowUp> Acquire();

 private:
  void Init() override;

  void followUp(FIGHT_WIN_WINDOW::Planet planet);

  EVENT::ListenerRef windowListener_;
};

}  // namespace tormelix::CHART_NEBULAR_LAYER
