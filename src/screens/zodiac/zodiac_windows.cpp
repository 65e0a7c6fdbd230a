/*
 * Holds the mode's pop-up windows: a shop that sells buffs for coins, the description window that
 * confirms a purchase, and the confirmation of a reset. Tapping a good opens its description,
 * whose button starts the purchase; the server's reply then closes the description, reloads the
 * shop, passes on the buff and lowers the coins shown. The reset window sends nothing itself but
 * hands control back to its opener through a callback.
 */
#include "screens/zodiac/zodiac_windows.h"

#include <fmt/format.h>

#include "content/tables/item_table.h"
#include "content/tables/zodiac_table.h"
#include "core/import.h"
#include "player/item.h"
#include "player/user.h"
#include "screens/zodiac/zodiac.h"
#include "ui/window/msg_box.h"

namespace tormelix::ZODIAC {
namespace {

constexpr engine::Color kClearMask{0, 0, 0, 0};
constexpr std::string_view kResetsUsedUpTip = "已达到刷新次数上限！";

}  // namespace

// The window keeps its own coin count from here on, lowered by each purchase and not read again
// from the player.
clsZodiacConversion::clsZodiacConversion(OCI oci)
    : clsShopWindowBase({.Shop = std::move(oci.Shop)}),
      zodiacCoin_(oci.ZodiacCoin),
      buffCb_(std::move(oci.BuffCb)),
      closeCb_(std::move(oci.CloseCb)) {}

// The base's Init comes first, so that the choice of hidden and shown parts made here is the one
// that stays.
void clsZodiacConversion::Init() {
  clsShopWindowBase::Init();
  SetAutoClose(false);
  for (const std::string_view hidden :
       {"panel.money", "panel.text_time", "panel.btn_refresh", "panel.currency", "panel.time"}) {
    SetVisible(hidden, false);
  }
  for (const std::string_view shown : {"panel.text_zodiac", "panel.text_score", "panel.img_shiergong"}) {
    SetVisible(shown, true);
  }
  showCoins();
}

void clsZodiacConversion::OnRelease() {
  buffCb_ = nullptr;
  closeCb_ = nullptr;
  clsShopWindowBase::OnRelease();
}

// Calls the plain window's step directly, so clsShopWindowBase's own opening step is passed over;
// beforeClose does go through the shop base.
void clsZodiacConversion::beforeOpen() { WINDOW_BASE::clsWindowBase::beforeOpen(); }

// Runs a copy, since OnRelease empties closeCb_ and the callback could lead there.
void clsZodiacConversion::beforeClose() {
  if (const auto closeCb = closeCb_) closeCb();
  clsShopWindowBase::beforeClose();
}

void clsZodiacConversion::showCoins() { SetLabelText("panel.text_score", "{}", zodiacCoin_); }

void clsZodiacConversion::ItemClicked(const SellStatus& status) {
  const GoodsRow* goods = GetShop()->GetShopInfoByIndex(status.infoIndex);
  const ItemRow* item = goods ? ITEM::GetItemInfo(goods->ItemType) : nullptr;
  if (!item || status.soldout) return;
  // The purchase callback has to close a window that does not exist until Open returns, so it
  // shares a slot that is filled afterwards. The slot is weak because the window owns the
  // callback: a strong pointer would make the two keep each other alive.
  auto info = std::make_shared<std::weak_ptr<clsZodiacBuffInfo>>();
  *info = WINDOW_BASE::Open<clsZodiacBuffInfo>(item->Desc, IfAlive(this, [this, status, goods = *goods, info] {
                                                 // With too few coins nothing is sent and the
                                                 // description stays open.
                                                 if (!USER::GetPlayer().CheckResource(goods.ResourceType, goods.Value))
                                                   return;
                                                 buy(status, [info] {
                                                   if (const auto open = info->lock(); IsAlive(open)) open->Close();
                                                 });
                                               }));
}

// The buff and the coins that it costs count only once the server has sold the good.
void clsZodiacConversion::buy(const SellStatus& status, const std::function<void()>& closeInfo) {
  const GoodsRow* goods = GetShop()->GetShopInfoByIndex(status.infoIndex);
  if (!goods) return;
  // Price and effect are read before the request, as loadData may replace the goods by the time
  // the reply is handled. The item's row must exist here; ItemClicked has checked that.
  const int price = goods->Value;
  const std::optional<int> effect = ITEM::GetItemInfo(goods->ItemType)->Effect;
  Buy(status, IfAlive(this, [this, price, effect, closeInfo] {
        closeInfo();
        loadData();
        loadScrollView();
        // A good whose item has no effect is still paid for, but adds no buff.
        if (effect && buffCb_) buffCb_(*effect);
        // Never drops below zero: 50 coins less 20 leave 30, while 10 less 20 show 0.
        zodiacCoin_ = std::max<int64_t>(0, zodiacCoin_ - price);
        showCoins();
      }));
}

clsZodiacBuffInfo::clsZodiacBuffInfo(std::string desc, std::function<void()> buyCb)
    : clsWindowBase({.jsonPath = "publish/ui_zodiac_buff_info.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      desc_(std::move(desc)),
      buyCb_(std::move(buyCb)) {}

void clsZodiacBuffInfo::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("bg_panel.btn_close");
  SetLabelText("bg_panel.buff_info.text_buff", desc_);
  // The window waits for the purchase's reply, which closes it.
  SetBtnClickedCB("bg_panel.btn_check", [this] {
    // Called through a copy, because closing the window can empty buyCb_ while the call is still
    // running.
    if (const auto buy = buyCb_) buy();
  });
}

void clsZodiacBuffInfo::OnRelease() {
  buyCb_ = nullptr;
  clsWindowBase::OnRelease();
}

clsZodiacRestart::clsZodiacRestart(int times, std::function<void()> refreshCb)
    : clsWindowBase({.jsonPath = "publish/ui_zodiac_restart_msg.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true,
                     .MaskColor = kClearMask}),
      times_(times),
      refreshCb_(std::move(refreshCb)) {}

void clsZodiacRestart::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("bg_panel.btn_close");
  SetLabelText("bg_panel.text_cost", "{}", getZodiacRefreshCost());
  // Reaching the limit counts as used up: with a limit of 1, one reset is enough. The dimmed
  // button still answers taps, but only with a tip, and the early return leaves the reset itself
  // unwired.
  const bool usedUp = times_ >= getZodiacRefreshTimes();
  Child("bg_panel.btn_ok").SetDimmed(usedUp);
  if (usedUp) {
    SetLabelText("bg_panel.text_times", "1/1");
    SetBtnClickedCB("bg_panel.btn_ok", [] { MSG_BOX::CreateTips(kResetsUsedUpTip); });
    return;
  }
  SetLabelText("bg_panel.text_times", "{}/1", times_);
  SetBtnClickedCB("bg_panel.btn_ok", [this] {
    // Copied before Close, which can lead to OnRelease and empty the member. The callback runs
    // last, so what it opens does not meet this window, and nothing after Close touches the
    // window's own fields.
    const auto refresh = refreshCb_;
    Close();
    if (refresh) refresh();
  });
}

void clsZodiacRestart::OnRelease() {
  refreshCb_ = nullptr;
  clsWindowBase::OnRelease();
}

}  // namespace tormelix::ZODIAC
