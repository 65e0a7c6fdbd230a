// The windows of a trial zone: its six difficulties while it is open, its description while it is closed.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "screens/common/guide_targets.h"
#include "ui/window/window_base.h"

namespace tormelix::TRIAL {

struct DifficultyOffer {
  int zoneId = 0;
  int level = 0;
  int winsLeft = 0;
  // With the zone and its wins today, after a win.
  std::function<void(int zoneId, int finishTimes)> onWin;
  // With the open zones that the server sent, once it has turned the day.
  std::function<void(std::optional<std::vector<int>> openTrial)> onRefresh;
};

// Both pop in, and close when their mask is tapped.
class clsPopWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsPopWindow(std::string jsonPath);

  void Open() override;
  // Without the closing animation.
  void CloseAtOnce() { WINDOW_BASE::clsWindowBase::Close(); }
  void CloseAnimated();

 protected:
  virtual void afterAnimatedClose() {}
};

class clsTrialList : public clsPopWindow, public GUIDE_TARGETS::TrialDifficulty {
 public:
  explicit clsTrialList(DifficultyOffer offer);

 private:
  void Init() override;
  void afterOpen() override;

  void pick(int difficulty);

  DifficultyOffer offer_;
};

class clsTrialDesc : public clsPopWindow {
 public:
  explicit clsTrialDesc(int zoneId) : clsPopWindow("publish/ui_shilian_desc.json"), zoneId_(zoneId) {}

 private:
  void Init() override;
  void afterAnimatedClose() override;

  void fillRow(std::string_view holder, const std::vector<std::pair<int, int>>& items);

  int zoneId_;
};

void OpenDifficultyWindow(DifficultyOffer offer);
void OpenDescWindow(int zoneId);

}  // namespace tormelix::TRIAL
