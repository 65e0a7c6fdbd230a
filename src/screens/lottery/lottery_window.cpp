/*
 * Turns the reply to a draw into the result window. PrizeListOf flattens the reply into pairs,
 * DisplayListOf swaps the heroes already owned for pieces, and the grid gets both lists. The
 * price, the buy button and the close button stay hidden and unusable from showReward until the
 * grid's callback reaches onShown. Buying again closes this window and hands the same button back
 * to the lottery panel.
 */
#include "screens/lottery/lottery_window.h"

#include <algorithm>

#include "core/hook.h"
#include "core/log.h"
#include "core/random.h"
#include "core/step_hook.h"
#include "player/item.h"
#include "player/shop.h"
#include "screens/common/guide_targets.h"
#include "screens/lottery/lottery.h"
#include "screens/lottery/lottery_item_display.h"
#include "screens/lottery/lottery_model.h"
#include "ui/scene.h"

namespace tormelix::LOTTERY_WINDOW {
namespace {

constexpr std::string_view kHiddenWhileShowing[] = {"img_price", "btn_buy", "btn_close"};

int qualityOf(int typeId) {
  const ItemRow* row = ITEM::GetItemInfo(typeId);
  return row ? row->Quality : 0;
}

}  // namespace

// When there is a list, the map is not read at all, and the list is not sorted by quality.
ItemPairList PrizeListOf(const TypedRewardMap& rewardMap,
                         const std::optional<std::vector<TypedRewardMap>>& rewardList) {
  ItemPairList prizes;
  // A prize that the item table lacks has no cell to show it in.
  const auto take = [&prizes](const std::pair<const int, int>& prize) {
    // push_back returns nothing, so this return only leaves before the log line.
    if (ITEM::GetItemInfo(prize.first)) return prizes.push_back(prize);
    GPerrorf("skipped item {} of a lottery prize, which has no row", prize.first);
  };
  if (rewardList) {
    for (const TypedRewardMap& each : RandomValues(*rewardList, rewardList->size())) {
      // One item an element; should one hold more, only its first shows.
      if (!each.item.empty()) take(*each.item.begin());
    }
    return prizes;
  }
  std::ranges::for_each(rewardMap.item, take);
  // Qualities 2, 4, 4 come out as 4, 4, 2; the stable sort keeps prizes of equal quality in the
  // map's order.
  std::ranges::stable_sort(prizes, std::greater(), [](const auto& pair) { return qualityOf(pair.first); });
  return prizes;
}

// Adds exactly one pair for each prize, so index k means the same prize in both lists. If hero 7
// is not yet owned and is drawn twice, the first stays a hero and enters `owned`, and the second
// turns into pieces.
ItemPairList DisplayListOf(const ItemPairList& prizes, std::set<int>& owned) {
  ItemPairList display;
  for (const auto& prize : prizes) {
    const ItemRow* row = ITEM::GetItemInfo(prize.first);
    if (!row || row->Type != ItemType::TYPE_ROLE_AUTO || !row->Effect) {
      display.push_back(prize);
      continue;
    }
    const int hero = *row->Effect;
    if (owned.insert(hero).second) {
      display.push_back(prize);
      continue;
    }
    const ItemCounts pieces = ITEM::GetRoleReplaceItemMap(hero);
    // A cell shows one item, so only the first pair of the pieces is used. A hero without pieces
    // is shown as the prize itself.
    display.push_back(pieces.empty() ? prize : std::pair<int, int>(*pieces.begin()));
  }
  return display;
}

clsRewardWindow::clsRewardWindow(OCI oci)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::LotteryResult::kLayout)}),
      oci_(std::move(oci)) {}

void clsRewardWindow::Init() {
  clsWindowBase::Init();
  LOTTERY::LotteryButton& button = *oci_.CLotteryBtn;
  const LOTTERY_MODEL::clsLotteryModel& model = oci_.LotteryUI->GetModel();

  SetBtnClickedCB("btn_close", [this] {
    Close();
    for (const GuideStepName step : {GUIDE_STEP::LotteryMoney_3, GUIDE_STEP::LotteryMoney_5}) HOOK::DoStep(step);
  });
  // After a free draw this is already the paid price: the panel has refreshed the button.
  const LotteryPrice price = model.GetLotteryResource(button.lotteryId, button.mode);
  if (const CoinTypeRow* coin = SHOP::GetResourceInfoByType(price.resource)) SetImage("img_price", coin->Icon);
  SetLabelText("img_price.price", price.Shown());
  SetBtnClickedCB("btn_buy", [this] {
    // Both are copied to locals before Close, because OnRelease clears oci_.LotteryUI and nothing
    // of the window should be needed afterwards.
    const std::shared_ptr<LOTTERY::clsLotteryUI> panel = oci_.LotteryUI;
    LOTTERY::LotteryButton* again = oci_.CLotteryBtn;
    Close();
    if (panel && !panel->IsReleased()) panel->OnLotteryBtnClick(*again);
  });
  // A free draw counts as one, like a normal one.
  const int count = button.mode == LOTTERY_MODE_TEN_TIME ? 10 : 1;
  SetLabelText("desc", "成功进行{}次{}，您找到了：", count, model.GetLotteryInfo(button.lotteryId).Name);
  showReward();
}

void clsRewardWindow::OnRelease() {
  ReleaseAndReset(grid_);
  oci_.LotteryUI = nullptr;
  clsWindowBase::OnRelease();
}

void clsRewardWindow::showReward() {
  for (const std::string_view path : kHiddenWhileShowing) SetUsable(path, false), SetVisible(path, false);
  SetVisible("result", true);
  const ItemPairList prizes = PrizeListOf(oci_.RewardMap, oci_.RewardList);
  // This writes the new heroes into oci_.HaveRoleMap. A second call with the same prizes would
  // find them owned and show them as pieces.
  const ItemPairList display = DisplayListOf(prizes, oci_.HaveRoleMap);

  engine::Node& alerts = SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_WINDOW_ALERT);
  // The descriptions go on the alert canvas, two above this window's z order.
  grid_ = LOTTERY_ITEM_DISPLAY::Create(&alerts, GetNode().GetZOrder() + 2);
  grid_->AddTo(Child("result"));
  grid_->MoveShowItems({}, prizes, display, IfAlive(this, [this] { onShown(); }));
  // The grid has its size only once MoveShowItems has built the cells, so it is centred
  // afterwards. In a room 600 wide, a grid of 400 starts at x = 100.
  const engine::Size room = Child("result").GetSize();
  const engine::Size size = grid_->GetSize();
  grid_->SetPosition({(room.width - size.width) / 2, (room.height - size.height) / 2});
}

void clsRewardWindow::onShown() {
  // The buttons come back before the guide steps fire, so a step that points at one finds it
  // visible and usable.
  for (const std::string_view path : kHiddenWhileShowing) SetUsable(path, true), SetVisible(path, true);
  for (const GuideStepName step : {GUIDE_STEP::LotteryGold_7, GUIDE_STEP::LotteryMoney_4}) HOOK::DoStep(step);
}

std::shared_ptr<clsRewardWindow> Open(clsRewardWindow::OCI oci) {
  return WINDOW_BASE::Open<clsRewardWindow>(std::move(oci));
}

}  // namespace tormelix::LOTTERY_WINDOW
