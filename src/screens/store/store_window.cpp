/*
 * Shows the recharge window: a header with VIP digits and a deposit bar, over an area that holds
 * either the pack list or the privilege pages. The window builds the header and the pack list
 * once, then a button swaps the two panels, building the incoming one afresh each time. Player
 * updates to the VIP level or deposit refresh the header alone. The privilege panel keeps a
 * current page number that scrolling, the arrow buttons and the digits all work from.
 */
#include "screens/store/store_window.h"

#include <algorithm>
#include <cmath>

#include "account/pay.h"
#include "core/hook.h"
#include "core/timer.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "player/store.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/item_grid.h"
#include "screens/common/shared_features.h"
#include "ui/widget/image_text.h"
#include "ui/widget/loading_bar.h"
#include "ui/widget/multi_line_text.h"
#include "ui/window/msg_box.h"
#include "ui/window/window_base.h"

namespace tormelix::STORE_WINDOW {
namespace {

// Which panel stands in the info area now. The button's caption names the other one, the panel a
// tap would bring.
enum class Shown { VIP_DESC = 1, VIP_DEPOSIT = 2 };

constexpr int kPacksInRow = 3;
constexpr double kPrivilegeFont = 24;
constexpr engine::Color kPrivilegeColor{254, 254, 65};

// Puts the digits into an area, made once and then only re-texted.
void showDigits(UI_BASE::clsUIBase& screen, std::string_view path, std::shared_ptr<IMAGE_TEXT::clsImageText>& digits,
                int value) {
  // The pointer belongs to the caller and is filled on the first call, so each area needs its own
  // pointer and must be passed the same path every time. A later call with another path would only
  // change the text in the first area.
  if (!digits) {
    digits = screen.AddChildByPath(path, CreateImgText(std::to_string(value)));
    // The characters are centred on the height of their origin.
    digits->GetCProto().SetPosition({0, screen.Child(path).GetSize().height / 2});
  }
  digits->SetText(std::to_string(value));
}

class clsStoreItem : public UI_BASE::clsUIBase {
 public:
  explicit clsStoreItem(int typeId) : clsUIBase({.jsonPath = "publish/ui_main_store_item.json"}), typeId_(typeId) {}

 private:
  void Init() override {
    clsUIBase::Init();
    const StoreRow* row = STORE::GetItemInfoByType(typeId_);
    // An unknown type leaves the card as its layout has it, with no buy action.
    if (!row) return;
    SetLabelText("btn_buy.name", row->Title);
    SetLabelText("btn_buy.desc", row->Desc.value_or(""));
    SetLabelText("btn_buy.price", "{}元", row->Price);
    if (!row->IconPath.empty()) {
      engine::Node& area = Child("btn_buy.item");
      AddChildByPath("btn_buy.item", New<ITEM_WINDOW::clsItemGrid>(
                                         ITEM_WINDOW::clsItemGrid::OCI{.ItemIcon = row->IconPath,
                                                                       .ItemQuality = row->Quality.value_or(1),
                                                                       .width = area.GetSize().width,
                                                                       .height = area.GetSize().height}));
    }
    SetBtnClickedCB("btn_buy", [this] {
      // Asked at the tap and not when the card is built, so a change in availability counts for
      // cards already on screen.
      if (!PAY::GetEnabled()) {
        MSG_BOX::CreateTips("购买功能尚未开放！");
        return;
      }
      PAY::MakeBill(typeId_);
    });
  }

  int typeId_;
};

class clsStoreListItem : public UI_BASE::clsUIBase {
 public:
  explicit clsStoreListItem(std::vector<int> typeIds)
      : clsUIBase({.jsonPath = "publish/ui_main_store_list.json"}), typeIds_(std::move(typeIds)) {}

 private:
  void Init() override {
    clsUIBase::Init();
    for (int slot = 1; slot <= kPacksInRow; ++slot) {
      const std::string path = fmt::format("item{}", slot);
      // A short last row hides its spare slots: with one pack, item1 is filled while item2 and
      // item3 disappear.
      const bool used = slot <= std::ssize(typeIds_);
      SetVisible(path, used);
      if (used) AddChildByPath(path, New<clsStoreItem>(typeIds_[slot - 1]));
    }
  }

  std::vector<int> typeIds_;
};

class clsChargeInfoWidget : public UI_BASE::clsUIBase {
 public:
  clsChargeInfoWidget() : clsUIBase({.jsonPath = "publish/ui_main_store_buy.json"}) {}

 private:
  void Init() override {
    clsUIBase::Init();
    loadScrollView();
  }

  void loadScrollView() {
    auto& view = Child<engine::ScrollView>("scrollview");
    RemoveChildByPath("scrollview");
    view.SetBounce(false);
    std::vector<int> row;
    // Type ids must run from 1 without a gap, since the first id that has no row ends the list and
    // later packs would not appear.
    for (int typeId = 1; STORE::GetItemInfoByType(typeId); ++typeId) {
      row.push_back(typeId);
      // The exchange hands the full row over and leaves an empty one to fill, so 7 packs make rows
      // of 3, 3 and 1, the last added after the loop.
      if (row.size() == kPacksInRow) AddChildByPath("scrollview", New<clsStoreListItem>(std::exchange(row, {})));
    }
    if (!row.empty()) AddChildByPath("scrollview", New<clsStoreListItem>(std::move(row)));
    UI_BASE::RefreshScrollViewSize(view);
  }
};

// Lays the privilege texts side by side, one page as wide as the view for each VIP level, and
// makes the free scrolling settle on whole pages.
class clsVipDescPanel : public UI_BASE::clsUIBase {
 public:
  clsVipDescPanel() : clsUIBase({.jsonPath = "publish/ui_main_store_vip.json"}) {}

 private:
  void Init() override {
    clsUIBase::Init();
    config();
  }

  void config() {
    auto& view = Child<engine::ScrollView>("panel.scrollview");
    const engine::Size page = view.GetSize();
    for (int level = 1; level <= VIP::VIP_LAYER_NUM; ++level) {
      // The wrap limit is the page width counted in font sizes: a page 500 wide gives floor(500 /
      // 24) = 20.
      const auto label = MULTI_LINE_TEXT::CreateLabel(VIP::GetAttrDesc(level),
                                                      {.WidthMaxLength = std::floor(page.width / kPrivilegeFont),
                                                       .FontSize = kPrivilegeFont,
                                                       .Color = kPrivilegeColor});
      label->SetAnchor({0, 1});
      // The anchor is the label's top left corner, so texts of different lengths start at the same
      // height. On pages 500 wide, level 3 starts at 2 * 500 + 16 = 1016.
      label->SetPosition({(level - 1) * page.width + 16, page.height - 12});
      view.GetContent().AddChild(label);
    }
    view.SetContentSize({VIP::VIP_LAYER_NUM * page.width, page.height});
    view.SetBounce(true);
    const int level = USER::GetPlayer().GetVipLevel();
    // At VIP 0 there is no page before the first.
    view.JumpToPercent(UI_BASE::GetScrollPercentage(view, std::max(level - 1, 0) * page.width));
    // Scroll events that come before the zero-delay timer fires are dropped, so the opening jump
    // cannot replace the page number and digits set from the player's level.
    ignoreScroll_ = true;
    TIMER::ObjCallOnce(this, 0, [this] { ignoreScroll_ = false; });
    index_ = level;
    updateVipLvText(level);
    view.SetScrollHandler(
        [this](engine::ScrollView& scrolled, engine::ScrollEvent event) { onScroll(scrolled, event); });
    SetBtnClickedCB("panel.btn_left", [this] { scrollToPage(index_ - 1); });
    SetBtnClickedCB("panel.btn_right", [this] { scrollToPage(index_ + 1); });
  }

  void onScroll(engine::ScrollView& view, engine::ScrollEvent event) {
    if (ignoreScroll_) return;
    const double width = view.GetSize().width;
    if (event == engine::ScrollEvent::Scrolling) {
      const double percent = -view.GetContentPosition().x / (VIP::VIP_LAYER_NUM * width - width) * 100;
      // Rounds to the nearest page. With 11 levels and a width of 500, an offset of 1300 out of
      // 5000 is 26 percent; pages lie 10 percent apart, so floor(2.6 + 0.5) + 1 gives page 4.
      index_ = static_cast<int>(std::floor(percent / (100.0 / (VIP::VIP_LAYER_NUM - 1)) + 0.5)) + 1;
      // A bounce past either end gives a percentage below 0 or above 100, which would name a page
      // that does not exist.
      index_ = std::clamp(index_, 1, VIP::VIP_LAYER_NUM);
      updateVipLvText(index_);
    } else if (event == engine::ScrollEvent::Stopped) {
      const double wanted = -(index_ - 1) * width;
      // The tolerance of 1 ends the snapping: the stop that follows a snap finds the page in place
      // and starts no further scroll.
      if (std::abs(view.GetContentPosition().x - wanted) > 1) scrollToPage(index_);
    }
  }

  void scrollToPage(int index) {
    auto& view = Child<engine::ScrollView>("panel.scrollview");
    // The arrows pass the current page plus or minus one unchecked, so the limit is kept here.
    index = std::clamp(index, 1, VIP::VIP_LAYER_NUM);
    view.ScrollToPercent(UI_BASE::GetScrollPercentage(view, (index - 1) * view.GetSize().width), 0.1);
    index_ = index;
    updateVipLvText(index);
  }

  void updateVipLvText(int level) {
    showDigits(*this, "panel.vip_panel.vip_lv", current_, level);
    showDigits(*this, "panel.vip_last.vip_lv", last_, level - 1);
    showDigits(*this, "panel.vip_next.vip_lv", next_, level + 1);
    // At either end the digits for the missing neighbour are still written, such as 0 beside level
    // 1, but their panel is hidden. The arrow there is hidden and also stops taking touches.
    const bool hasLast = level > 1;
    const bool hasNext = level < VIP::VIP_LAYER_NUM;
    SetVisible("panel.vip_last", hasLast);
    SetVisible("panel.btn_left", hasLast);
    Child("panel.btn_left").SetTouchable(hasLast);
    SetVisible("panel.vip_next", hasNext);
    SetVisible("panel.btn_right", hasNext);
    Child("panel.btn_right").SetTouchable(hasNext);
  }

  int index_ = 1;
  bool ignoreScroll_ = false;
  std::shared_ptr<IMAGE_TEXT::clsImageText> current_, last_, next_;
};

class clsStoreWindow : public WINDOW_BASE::clsWindowBase, public InstanceRecord<clsStoreWindow> {
 public:
  clsStoreWindow() : clsWindowBase({.jsonPath = "publish/ui_main_store.json", .AutoClose = true}) {}

  void updateVipLevelInfo() {
    const USER::clsUser& user = USER::GetPlayer();
    const int level = user.GetVipLevel();
    showDigits(*this, "panel.vip_panel.vip_lv.vip_lv", currentDigits_, level);
    // The highest level has no entry after it. The texts about the next level then give way to the
    // limit text, and the next digits keep their old value unseen.
    const bool hasNext = VIP::GetVipInfo(level + 1) != nullptr;
    if (hasNext) {
      showDigits(*this, "panel.vip_panel.new_vip_lv.vip_lv", nextDigits_, level + 1);
      // What is still to be paid is the next level's total less the deposit so far: 500 against
      // 120 shows 380.
      SetLabelText("panel.vip_panel.number", "{}", VIP::GetVipRMB(level + 1).value_or(0) - user.GetVipDeposit());
    }
    for (const char* path : {"panel.vip_panel.number", "panel.vip_panel.text2", "panel.vip_panel.text3",
                             "panel.vip_panel.text4", "panel.vip_panel.new_vip_lv"}) {
      SetVisible(path, hasNext);
    }
    SetVisible("panel.vip_panel.desc_limit", !hasNext);
  }

  void updateDepositBar() {
    const USER::clsUser& user = USER::GetPlayer();
    SetVisible("panel.vip_panel.img_progressbar.desc", false);
    const int level = user.GetVipLevel();
    const bool isTop = level >= VIP::VIP_LAYER_NUM;
    // At the top there is no next total to measure against, so 1 out of 1 draws a full bar.
    bar_->SetProgress(isTop ? 1 : static_cast<double>(user.GetVipDeposit()));
    bar_->SetDivider(isTop ? 1 : VIP::GetVipRMB(level + 1).value_or(0));
    bar_->UpdateProgress();
  }

 private:
  void Init() override {
    clsWindowBase::Init();
    loadData();
    GUIDE_ANCHORS::Register(*this);
  }

  void loadData() {
    SetCloseBtnPath("panel.btn_close");
    updateVipLevelInfo();
    // The bar object must exist before updateDepositBar, which uses it unchecked. It works on a
    // raw pointer to a progress bar in this window's layout.
    bar_ = LOADINGBAR::Create(&Child<engine::ProgressBar>("panel.vip_panel.img_progressbar.progressbar"), nullptr,
                              [](double, double) { return std::string(); });
    updateDepositBar();
    SetLabelText("panel.btn_pay.text", "VIP特权");
    shown_ = Shown::VIP_DEPOSIT;
    AddChildByPath("panel.info_panel", New<clsChargeInfoWidget>());
    SetBtnClickedCB("panel.btn_pay", [this] { toggle(); });
    AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
      // Either field refreshes both parts, because the remaining sum and the bar depend on the
      // level as well as the deposit.
      if (update.key != "VipLevel" && update.key != "VipDeposit") return;
      updateVipLevelInfo();
      updateDepositBar();
    });
  }

  void toggle() {
    // The old panel leaves before the new one takes the same path. The privilege panel is
    // therefore rebuilt on each visit and opens at the player's level again, not at the page last
    // viewed.
    RemoveChildByPath("panel.info_panel");
    if (shown_ == Shown::VIP_DEPOSIT) {
      SetLabelText("panel.btn_pay.text", "充值");
      shown_ = Shown::VIP_DESC;
      AddChildByPath("panel.info_panel", New<clsVipDescPanel>());
    } else {
      SetLabelText("panel.btn_pay.text", "VIP特权");
      shown_ = Shown::VIP_DEPOSIT;
      AddChildByPath("panel.info_panel", New<clsChargeInfoWidget>());
    }
  }

  void afterClose() override {
    clsWindowBase::afterClose();
    // The timer is tied to the player and the callback captures nothing, so the hook does not
    // depend on this closing window.
    TIMER::ObjCallOnce(&USER::GetPlayer(), 0, [] { HOOK::DoHook(HOOK::HookType::BackToMainLayer); });
  }

  void OnRelease() override {
    // The bar is released before the base, while the layout node it points to is still there. It
    // is null if loadData never ran.
    if (bar_) ReleaseAndReset(bar_);
    clsWindowBase::OnRelease();
  }

  std::shared_ptr<IMAGE_TEXT::clsImageText> currentDigits_, nextDigits_;
  std::shared_ptr<LOADINGBAR::clsLoadingBar> bar_;
  Shown shown_ = Shown::VIP_DEPOSIT;
};

}  // namespace

void Init() { FEATURES::Register(FEATURES::kStore, Open); }

void Open() { WINDOW_BASE::Open<clsStoreWindow>(); }

std::shared_ptr<WINDOW_BASE::clsWindowBase> GetInstance() { return clsStoreWindow::FindInstance(); }

std::shared_ptr<IMAGE_TEXT::clsImageText> CreateImgText(std::string text) {
  return IMAGE_TEXT::Create(std::move(text), IMAGE_TEXT::kVipDigits);
}

}  // namespace tormelix::STORE_WINDOW
