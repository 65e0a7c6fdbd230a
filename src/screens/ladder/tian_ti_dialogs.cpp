// The ladder's three dialogs: the own rank with its rewards, and the two prices.
#include "core/log.h"
#include "player/shop.h"
#include "screens/common/item_float_desc_widget.h"
#include "screens/ladder/tian_ti_window.h"

namespace tormelix::TIAN_TI_WINDOW {
namespace {

// Shown in place of a rank that is not above 0.
constexpr int kUnknownRank = 10000;

}  // namespace

clsOwnWindow::clsOwnWindow(int ownRank, const TianTiRewardRow& ownReward, int nextRank,
                           std::optional<TianTiRewardRow> nextReward, std::function<void()> callback)
    : clsWindowBase({.jsonPath = "publish/ui_tian_ti_own.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      ownRank_(ownRank),
      ownReward_(ownReward),
      nextRank_(nextRank),
      nextReward_(std::move(nextReward)),
      callBack_(std::move(callback)) {}

void clsOwnWindow::Init() {
  clsWindowBase::Init();
  // Rank 57 shows as 57, rank 0 as 10000.
  SetLabelText("panel.ranking", "{}", ownRank_ > 0 ? ownRank_ : kUnknownRank);
  SetLabelText("panel.reward_next.ranking", "{}", nextRank_);
  fill("panel.reward_view.item", ownReward_);
  // Without a higher bracket there is no next reward, and its slots are left as the layout has
  // them.
  if (nextReward_) fill("panel.reward_next.item", *nextReward_);
  SetCloseBtnPath("panel.btn_close");
  SetBtnClickedCB("panel.btn_arrange", [this] {
    // A local copy, because closing may release the window and its member with it. The callback
    // runs last, so that what it opens does not come up under this dialog.
    const auto callback = callBack_;
    Close();
    if (callback) callback();
  });
}

// The resources first, by type, then the items, by id: a slot each, numbered on from 1.
void clsOwnWindow::fill(std::string_view slots, const TianTiRewardRow& reward) {
  std::vector<std::pair<int, int>> grids;
  for (const auto& [type, amount] : reward.Resource.value_or(ResourceAmounts{})) {
    // A type without a coin row is passed over and uses up no slot.
    if (const CoinTypeRow* coin = SHOP::GetResourceInfoByType(type)) {
      grids.emplace_back(coin->ItemID, static_cast<int>(amount));
    }
  }
  for (const auto& [item, amount] : reward.Item.value_or(ItemCounts{})) grids.emplace_back(item, amount);

  // The first slot sets the width for all of them.
  const engine::Node* first = GetChildByPathF("{}1", slots);
  for (int slot = 1; const auto& [item, amount] : grids) {
    // Slots are found by name: "panel.reward_view.item" with slot 2 gives
    // "panel.reward_view.item2".
    const std::string path = fmt::format("{}{}", slots, slot++);
    // The layout decides how many entries fit. The first missing slot ends the loop, and the
    // remaining entries are logged as one warning instead of drawn.
    if (!GetChildByPath(path) || !first) {
      GPWarnf("the ladder's reward has more entries than {} has slots", slots);
      break;
    }
    const auto grid = New<ITEM_FLOAT_DESC_WIDGET::clsItemGrid>(
        ITEM_FLOAT_DESC_WIDGET::clsItemGrid::OCI{.ItemType = item, .Amount = amount});
    // Fits the grid to the slot's width: a slot of 60 and a grid of 120 give a scale of 0.5.
    grid->SetScale(first->GetSize().width / grid->GetSize().width);
    AddChildByPath(path, grid);
  }
}

// The common part of both price dialogs. It knows nothing of what is bought; the caller's okCb
// does the checks and the sending.
clsPriceWindow::clsPriceWindow(std::string jsonPath, int price, std::optional<int> times, std::function<void()> okCb)
    : clsWindowBase({.jsonPath = std::move(jsonPath), .IsBucketBottom = false, .AutoClose = true}),
      price_(price),
      times_(times),
      okCb_(std::move(okCb)) {}

void clsPriceWindow::Init() {
  clsWindowBase::Init();
  SetLabelText("panel.price", "{}", price_);
  // The label is touched just when a count was given, so a layout without one can pass nullopt.
  if (times_) SetLabelText("panel.residue", "{}", *times_);
  SetBtnClickedCB("panel.btn_ok", [this] {
    // Here the callback runs before Close, on a copy that outlives the window should the callback
    // release it. The dialog then closes without waiting for the server's answer.
    const auto ok = okCb_;
    if (ok) ok();
    Close();
  });
  // Cancelling closes without calling okCb.
  SetCloseBtnPath("panel.btn_cancel");
}

// Like the other two creators below, this builds the dialog without showing it; the caller must
// call Open.
std::shared_ptr<clsOwnWindow> CreateOwnWindow(int ownRank, const TianTiRewardRow& ownReward, int nextRank,
                                              std::optional<TianTiRewardRow> nextReward,
                                              std::function<void()> callback) {
  return WINDOW_BASE::Create<clsOwnWindow>(ownRank, ownReward, nextRank, std::move(nextReward), std::move(callback));
}

// Clearing a cooldown has no count to show, hence nullopt.
clsClearCDWindow::clsClearCDWindow(int price, std::function<void()> okCb)
    : clsPriceWindow("publish/ui_tian_ti_clearcd.json", price, std::nullopt, std::move(okCb)) {}

// The count is the number of purchases left, this one included.
clsAddTimesWindow::clsAddTimesWindow(int price, int times, std::function<void()> okCb)
    : clsPriceWindow("publish/ui_tian_ti_addtime.json", price, times, std::move(okCb)) {}

std::shared_ptr<clsClearCDWindow> CreateClearCDWindow(int price, std::function<void()> okCb) {
  return WINDOW_BASE::Create<clsClearCDWindow>(price, std::move(okCb));
}

std::shared_ptr<clsAddTimesWindow> CreateAddTimesWindow(int price, int times, std::function<void()> okCb) {
  return WINDOW_BASE::Create<clsAddTimesWindow>(price, times, std::move(okCb));
}

}  // namespace tormelix::TIAN_TI_WINDOW
