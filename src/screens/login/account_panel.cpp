#include "screens/login/account_panel.h"

#include "account/platform.h"
#include "core/global.h"
#include "core/settings.h"
#include "core/timer.h"
#include "engine/action.h"
#include "screens/login/account_forms.h"
#include "ui/widget/tab.h"
#include "ui/window/msg_box.h"

namespace tormelix::LOGIN_WINDOW {
namespace {

constexpr std::string_view kCloseButton = "account_panel.btn_close";
constexpr std::string_view kFormHolder = "account_panel.panel";
constexpr double kSdkLoginDelay = 0.1;

struct Offer {
  const char* layout;
  bool tencent = false;
  bool ownAccounts = false;
  std::string_view sdkPlatform = {};
};

Offer offerOfChannel() {
  constexpr std::pair<std::string_view, std::string_view> kSdkPlatforms[] = {
      {mCHANNEL_UC, mPLATFORM_UC},       {mCHANNEL_360, mPLATFORM_360},        {mCHANNEL_XIAOMI, mPLATFORM_XIAOMI},
      {mCHANNEL_BAIDU, mPLATFORM_BAIDU}, {mCHANNEL_OPPO, mPLATFORM_OPPO},      {mCHANNEL_VIVO, mPLATFORM_VIVO},
      {mCHANNEL_YOUKU, mPLATFORM_YOUKU}, {mCHANNEL_360TEST, mPLATFORM_360TEST}};
  const std::string& channel = GetSettings().mCHANNEL_NAME;
  for (const auto& [sdkChannel, platform] : kSdkPlatforms) {
    if (channel == sdkChannel) return {.layout = "publish/ui_login_account_uc.json", .sdkPlatform = platform};
  }
  if (IsOneOf(channel, {mCHANNEL_YYB, mCHANNEL_YYB_MARKET})) {
    return {.layout = "publish/ui_login_account_qq.json", .tencent = true};
  }
  if (IsOneOf(channel, {mCHANNEL_QUDAO, mCHANNEL_QUDAO3, mCHANNEL_APPSTORE, mCHANNEL_HALVINO})) {
    return {.layout = "publish/ui_login_account_360.json", .ownAccounts = true};
  }
  return {.layout = "publish/ui_login_account_new.json", .tencent = true, .ownAccounts = true};
}

}  // namespace

clsLoginTabWindow::clsLoginTabWindow(clsLoginWindow& loginWindow, bool disableClose)
    : clsWindowBase({.jsonPath = offerOfChannel().layout, .IsBucketBottom = false, .MaskColor = kLightMask}),
      loginWindow_(Ref(&loginWindow)),
      disableClose_(disableClose) {}

void clsLoginTabWindow::Init() {
  clsWindowBase::Init();
  const Offer offer = offerOfChannel();
  if (!offer.sdkPlatform.empty()) return initSdkLogin(offer.sdkPlatform);
  initCloseButton();
  if (offer.tencent) initTencentButtons();
  if (offer.ownAccounts) initSolbrinBackend();
}

void clsLoginTabWindow::OnRelease() {
  ReleaseAndReset(tabs_);
  clsWindowBase::OnRelease();
}

void clsLoginTabWindow::initCloseButton() {
  SetCloseBtnPath(kCloseButton);
  ShowCloseButton(disableClose_);
}

void clsLoginTabWindow::ShowCloseButton(bool disableClose) {
  if (GetChildByPath(kCloseButton)) SetVisible(kCloseButton, !disableClose);
}

void clsLoginTabWindow::initTencentButtons() {
  SetBtnClickedCB("account_panel.btn_account_qq", [this] { loginWith(mPLATFORM_MOBILE_QQ); });
  SetBtnClickedCB("account_panel.btn_account_wx", [this] { loginWith(mPLATFORM_MOBILE_WEIXIN); });
}

// The platform shows a login screen of its own. The button is for a player who has backed out of that.
void clsLoginTabWindow::initSdkLogin(std::string_view platform) {
  TIMER::ObjCallOnce(this, kSdkLoginDelay, [this, platform] { loginWith(platform); });
  SetBtnClickedCB("account_panel.btn_retry", [this, platform] { loginWith(platform); });
}

void clsLoginTabWindow::loginWith(std::string_view platform) {
  PLATFORM::Login(platform, {},
                  IfAlive(this, [this](const PlatformLoginResult& result) { platformLoginHandler(result); }));
  loginWindow_->UpdateEnterBtnStatus();
  // No answer will come, and the button would seem dead.
  if (!GIsAndroid()) MSG_BOX::CreateTips("该登录方式仅支持安卓设备");
}

void clsLoginTabWindow::initSolbrinBackend() {
  storedAccount_ = ACCOUNT::GetAccount();
  tabs_ = TAB::CreateController(&Child(kFormHolder));
  const TAB::Delegator delegator{.active =
                                     [this](TAB::clsTab& tab) {
                                       showForm(tab);
                                       tab.afterActive();
                                     },
                                 .inactive =
                                     [this](TAB::clsTab& tab) {
                                       RemoveChildByPath(kFormHolder);
                                       tab.afterInactive();
                                     }};
  const auto addTab = [&](std::string_view button, std::string_view name) {
    TAB::CreateTab(*tabs_, Child(button), nullptr, std::string(name))->SetDelegator(delegator);
  };
  addTab("account_panel.check_sign_in", TAB_VIEW_LOGIN);
  addTab("account_panel.check_new_account", TAB_VIEW_REGISTER);
  tabs_->SelectTabByName(storedAccount_.account.empty() ? TAB_VIEW_REGISTER : TAB_VIEW_LOGIN);
}

void clsLoginTabWindow::showForm(TAB::clsTab& tab) {
  std::shared_ptr<clsAccountForm> form;
  if (tab.GetName() == TAB_VIEW_LOGIN) {
    const auto signIn = CreateLoginWidget(*this);
    if (!storedAccount_.account.empty()) signIn->Prefill(storedAccount_);
    form = signIn;
  } else {
    form = CreateReigsterWidget(*this);
  }
  if (GIsMobile()) {
    const auto raise = [this](double by) { Child("account_panel").Run(engine::act::MoveBy(MOVE_DURATION, {0, by})); };
    AddEventListener(*form, EVENT_ATTACH_IME, [raise] { raise(MOVE_DEST); });
    AddEventListener(*form, EVENT_DETACH_IME, [raise] { raise(-MOVE_DEST); });
  }
  AddChildByPath(kFormHolder, form);
}

void clsLoginTabWindow::platformLoginHandler(const PlatformLoginResult& result) {
  if (!result.success) return loginWindow_->onPlatformFailure(result);
  loginWindow_->onPlatformLogin(result);
  Close();
}

void clsLoginTabWindow::platformRegisterHandler(const PlatformLoginResult& result) {
  platformLoginHandler({.success = result.success, .msg = result.msg});
}

std::shared_ptr<clsLoginTabWindow> CreateLoginTabWindow(clsLoginWindow& loginWindow, bool disableClose) {
  return WINDOW_BASE::Create<clsLoginTabWindow>(loginWindow, disableClose);
}

void OpenLoginTabWindow(clsLoginWindow& loginWindow, bool disableClose) {
  CreateLoginTabWindow(loginWindow, disableClose)->Open();
}

}  // namespace tormelix::LOGIN_WINDOW
