// The window of one rift: its boss, the day's attempts and record, the reset of the attempts, and the fight.
#pragma once

#include "screens/blackhole/blackhole.h"
#include "ui/window/window_base.h"

namespace tormelix {

namespace ARMATURE {
class clsArmature;
}

namespace BLACKHOLE {

class clsRiftWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsRiftWindow(RiftInfo info);

  const RiftInfo& GetInfo() const { return info_; }

 private:
  void Init() override;
  void OnRelease() override;

  void loadData();
  void onReset();
  void askReset(const msg::blackhole::GetUserData::Reply& reply);
  void onFight();

  RiftInfo info_;
  std::shared_ptr<ARMATURE::clsArmature> boss_;
};

// Not open yet.
std::shared_ptr<clsRiftWindow> CreateRiftWindow(RiftInfo riftInfo);

// Shows the rank, or the label that says there is none.
void ShowRank(UI_BASE::clsUIBase& screen, std::string_view holder, int rank);

}  // namespace BLACKHOLE
}  // namespace tormelix
