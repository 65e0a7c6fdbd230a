/*
 * Builds a row of service buttons, sizes the panel to fit it, and slides the panel along x between
 * 0 and minus its own width. Show hides the button that opens the panel and enables the panel's
 * own controls on arrival; Hide disables those first and brings the opening button back at the
 * end. Both go through moveTo, where a new move replaces the one under way.
 */
#include "screens/main/hud/gm_widget.h"

#include "account/report.h"
#include "content/channel.h"
#include "core/native_layer.h"
#include "core/settings.h"
#include "engine/action.h"

namespace tormelix::GM_WIDGET {
namespace {

namespace act = engine::act;

constexpr std::string_view kRow = "panel.gm_panel";
constexpr double kRightPadding = 20;
constexpr double kSlideSeconds = 0.25;

// These channels have a login and a forum of their own.
bool hidesReloginAndForum() {
  return IsOneOf(GetSettings().mCHANNEL_NAME, {mCHANNEL_360, mCHANNEL_360TEST, mCHANNEL_UC});
}

}  // namespace

clsGMButton::clsGMButton(std::string iconPath, UI_BASE::ClickCb action)
    : clsUIBase({.jsonPath = "publish/ui_main_gm_btn.json"}),
      iconPath_(std::move(iconPath)),
      action_(std::move(action)) {}

void clsGMButton::Init() {
  clsUIBase::Init();
  SetImage("btn_gm", iconPath_);
  // The action is moved out, so action_ must not be used after this.
  SetBtnClickedCB("btn_gm", std::move(action_));
}

clsGMWidget::clsGMWidget(engine::Node& parent, engine::Widget& showButton)
    : clsUIBase({.jsonPath = "publish/ui_main_gm.json", .parent = &parent}), showButton_(showButton) {}

void clsGMWidget::Init() {
  clsUIBase::Init();
  SetBtnClickedCB("panel.btn_close", [this] { Hide(); });
  if (!hidesReloginAndForum()) {
    addButton("publish/ui/main_ui/btn_webview_relogin.png", CExternal::restart);
    addButton("publish/ui/main_ui/btn_webview_bbs.png", REPORT::OpenBBS);
  }
  addButton("publish/ui/main_ui/btn_webview_gm.png", REPORT::OpenCustomerService);

  // Known only once all the buttons are in. Three buttons of 80 in a row that starts at x = 10
  // need 240 + 10 + 20 = 270.
  const engine::Size size{buttonsWidth_ + Child(kRow).GetPosition().x + kRightPadding, GetSize().height};
  GetCProto().SetSize(size);
  Child("panel").SetSize(size);
  // Must follow the sizing, since Hide moves the panel by its width.
  Hide(true);
}

void clsGMWidget::addButton(std::string iconPath, UI_BASE::ClickCb action) {
  const auto button = AddChildByPath(kRow, New<clsGMButton>(std::move(iconPath), std::move(action)));
  const double width = button->GetSize().width;
  // x is the button's middle: with widths of 80, the first stands at 40 and the second at 120.
  button->SetPosition({buttonsWidth_ + width / 2, 0});
  buttonsWidth_ += width;
}

void clsGMWidget::Show(bool init) {
  showButton_.SetVisible(false);
  if (!init) SetVisible(true);
  moveTo(0, init, [this] { setOwnButtonsEnabled(true); });
}

void clsGMWidget::Hide(bool init) {
  // Disabled before the slide, so that a panel on its way out takes no clicks on its row or close
  // button.
  setOwnButtonsEnabled(false);
  moveTo(-GetSize().width, init, [this, init] {
    showButton_.SetVisible(true);
    if (!init) SetVisible(false);
  });
}

void clsGMWidget::setOwnButtonsEnabled(bool enabled) {
  SetVisible("panel.btn_close", enabled);
  Child(kRow).SetEnabled(enabled);
}

void clsGMWidget::moveTo(double x, bool atOnce, std::function<void()> arrived) {
  const engine::Vec2 place{x, GetPosition().y};
  // Also drops the arrival call of the slide it stops. Otherwise a Show during a Hide would end
  // with the panel made invisible by the earlier call.
  GetCProto().StopAllActions();
  if (atOnce) {
    SetPosition(place);
    arrived();
  } else {
    Run(act::Sequence({act::MoveTo(kSlideSeconds, place), act::Call(IfAlive(this, std::move(arrived)))}));
  }
}

std::shared_ptr<clsGMWidget> Create(engine::Node& c_parent, engine::Widget& c_showBtn) {
  return clsGMWidget::GetInstance(c_parent, c_showBtn);
}

}  // namespace tormelix::GM_WIDGET
