// The result of a draw: the prizes land one by one in a grid, a hero that the player has already turns into its
// pieces, and each new hero is revealed before its cell lands. Then the same draw can be made again.
#pragma once

#include <set>

#include "content/resource.h"
#include "screens/common/item_float_desc_widget.h"
#include "ui/window/window_base.h"

namespace tormelix {

namespace LOTTERY {
class clsLotteryUI;
struct LotteryButton;
}  // namespace LOTTERY
namespace LOTTERY_ITEM_DISPLAY {
class clsItemGridWidget;
}

namespace LOTTERY_WINDOW {

class clsRewardWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    std::shared_ptr<LOTTERY::clsLotteryUI> LotteryUI;
    LOTTERY::LotteryButton* CLotteryBtn = nullptr;  // The panel's, which outlives the window.
    TypedRewardMap RewardMap;
    std::optional<std::vector<TypedRewardMap>> RewardList;
    std::set<int> HaveRoleMap;  // The heroes owned before the draw.
  };

  explicit clsRewardWindow(OCI oci);

  // The heroes counted as owned, those of this draw included once they are listed.
  const std::set<int>& GetHaveRoleMap() const { return oci_.HaveRoleMap; }

 private:
  void Init() override;
  void OnRelease() override;

  void showReward();
  void onShown();

  OCI oci_;
  std::shared_ptr<LOTTERY_ITEM_DISPLAY::clsItemGridWidget> grid_;
};

// What the server gave, one pair a prize: a list in a random order, or else the items by quality, best first.
ItemPairList PrizeListOf(const TypedRewardMap& rewardMap, const std::optional<std::vector<TypedRewardMap>>& rewardList);
// The prizes as they are shown: a hero already counted in `owned` becomes its pieces; a new one is counted.
ItemPairList DisplayListOf(const ItemPairList& prizes, std::set<int>& owned);

std::shared_ptr<clsRewardWindow> Open(clsRewardWindow::OCI oci);

}  // namespace LOTTERY_WINDOW
}  // namespace tormelix
