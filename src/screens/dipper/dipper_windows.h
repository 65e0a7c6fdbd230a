// The windows over the dipper's star map: a star's three troops before its battle, the box of a star taken, and the
// dipper's shop.
#pragma once

#include <functional>

#include "screens/common/features.h"
#include "screens/common/guide_targets.h"
#include "screens/common/item_float_desc_widget.h"
#include "screens/dipper/dipper_model.h"
#include "ui/window/window_base.h"

namespace tormelix {

// clang-format off
namespace ARMATURE { class clsArmature; }
namespace ROLE_GRID_TABLE { class clsRoleGridTable; }
namespace TAB { class clsTabController; }
// clang-format on

namespace DIPPER {

// One tab a troop: its owner on the button, its two floors on the page. The fight button leaves the window open.
class clsFightInfoUI : public WINDOW_BASE::clsWindowBase,
                       public InstanceRecord<clsFightInfoUI>,
                       public GUIDE_TARGETS::DipperFightInfo {
 public:
  clsFightInfoUI(int starId, std::vector<DipperEnemyData> enemies, std::function<void()> fight);

  int GetStarId() const { return starId_; }
  // The units of the troop shown, on both floors.
  void AddToSight(GUIDE_TARGETS::Sight& sight) const override;

 private:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;

  void addTab(int index, const DipperEnemyData& enemy);
  void onFight();

  int starId_;
  std::vector<DipperEnemyData> enemies_;
  std::function<void()> fight_;
  std::shared_ptr<TAB::clsTabController> tabs_;
  std::vector<std::shared_ptr<ROLE_GRID_TABLE::clsRoleGridTable>> tables_;
};

// The open enemy window, or null.
std::shared_ptr<clsFightInfoUI> GetFightInfoInstance();
std::shared_ptr<clsFightInfoUI> OpenFightInfo(int starId, std::vector<DipperEnemyData> enemies,
                                              std::function<void()> fight);

// The box of a star taken. A tap asks for it to be opened; once its reward has flown out, the close button shows. A
// refusal gives the box its taps back and shows the close button, so the window can be left with the box still shut.
class clsBoxUI : public WINDOW_BASE::clsWindowBase {
 public:
  struct BoxActions {
    // Asks the server, then calls ShowReward, or the refusal handler.
    std::function<void(clsBoxUI&)> openBox;
  };
  struct OCI {
    int StarId = 0;
    BoxActions CallbackMap;
  };

  explicit clsBoxUI(OCI oci);

  int GetStarId() const { return oci_.StarId; }
  // Whether a reward has been shown, which is what lets the run go on.
  bool HasOpened() const { return opened_; }

  void ShowReward(const TypedRewardMap& rewardMap);
  void OnOpenRefused();

 private:
  void Init() override;
  void OnRelease() override;

  void onBoxTapped();
  void flyOut(std::string_view panel, engine::Vec2 from);
  void fillItems(const ItemPairList& items);
  void showCloseButton();

  OCI oci_;
  std::shared_ptr<ARMATURE::clsArmature> box_;
  bool waiting_ = false;
  bool opened_ = false;
};

// Sorted by quality, highest first; items that the table lacks are logged and left out.
ItemPairList itemMap2List(const std::map<int, int>& itemMap);
// By fives.
std::vector<ItemPairList> RowsOf(const ItemPairList& items);

}  // namespace DIPPER

namespace SHOP_DIPPER {
void Open();
}  // namespace SHOP_DIPPER

}  // namespace tormelix
