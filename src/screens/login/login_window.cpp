#include "screens/login/login_window.h"

#include "account/account.h"
#include "account/auth.h"
#include "account/platform.h"
#include "account/version.h"
#include "core/global.h"
#include "core/settings.h"
#include "engine/action.h"
#include "player/user.h"
#include "screens/common/main_scene_entry.h"
#include "screens/login/account_panel.h"
#include "screens/login/bulletin_board.h"
#include "screens/login/patch_check.h"
#include "screens/login/server_list_window.h"
#include "screens/login/tableau.h"
#include "ui/sound.h"
#include "ui/window/loading_mask.h"
#include "ui/window/msg_box.h"

namespace tormelix::LOGIN_WINDOW {
namespace {

constexpr std::string_view kEnterButton = "login_panel.sign_in_panel.btn_enter";
constexpr double kEnterFadeSeconds = 0.5;

bool isChannel(std::initializer_list<std::string_view> channels) {
  return IsOneOf(GetSettings().mCHANNEL_NAME, channels);
}

bool logsInAutomatically(std::string_view lastPlatform) {
  if (isChannel({mCHANNEL_YYB, mCHANNEL_YYB_MARKET})) return true;
  return isChannel({mCHANNEL_QUDAO, mCHANNEL_QUDAO3}) &&
         !IsOneOf(lastPlatform, {mPLATFORM_MOBILE_QQ, mPLATFORM_MOBILE_WEIXIN});
}

// Empty for the platforms whose accounts are not shown.
std::string_view iconOfPlatform(const std::optional<std::string>& platform) {
  if (platform == mPLATFORM_MOBILE_QQ) return "publish/ui/login/image/img_qq.png";
  if (platform == mPLATFORM_MOBILE_WEIXIN) return "publish/ui/login/image/img_wx.png";
  return {};
}

void passLoginData(int serverId) {
  const auto& user = USER::GetPlayer();
  const ServerInfo* server = AUTH::FindServer(serverId);
  NATIVE::PassLoginData(user.GetId(), user.GetNickName(), user.GetLevel(), serverId, server ? server->HostName : "");
}

}  // namespace

clsLoginWindow::clsLoginWindow() : clsWindowBase({.jsonPath = "publish/ui_login_new.json"}) {}

void clsLoginWindow::Init() {
  clsWindowBase::Init();
  config();
  setScene();
  UpdateEnterBtnStatus();
  const bool isPackage = GIsStartingFromPackage();
  SetLabelText("version_number", "版本号：1.{}.{}.{}", VERSION::GetEngineVersion(isPackage).value_or("0"),
               VERSION::GetSrcVersion(isPackage), VERSION::GetResVersion(isPackage).value_or("0"));
}

void clsLoginWindow::config() {
  SetBtnClickedCB("btn_account", [this] { onAccountClicked(); });
  SetVisible("btn_account", !isChannel({mCHANNEL_UC, mCHANNEL_XIAOMI, mCHANNEL_YOUKU}));
  SetBtnClickedCB("login_panel.sign_in_panel.btn_selgate", [this] { OpenServerListWindow(*this); });
  SetBtnClickedCB(kEnterButton, [this] { onEnterClicked(); });
}

void clsLoginWindow::setScene() {
  using namespace engine::act;
  for (const char* tableau : {"fleet.figures", "swarm.figures", "fleet_air", "swarm_air"})
    PopulateTableau(*this, tableau);
  const auto drift = [](double seconds, engine::Vec2 way) {
    return Forever(Sequence({MoveBy(seconds, way, EaseInOut()), MoveBy(seconds, way * -1, EaseInOut())}));
  };
  Child("fleet_air").Run(drift(5, {28, 10}));
  Child("swarm_air").Run(drift(4, {-22, -12}));
  Child("sun").Run(Forever(Sequence({FadeTo(2.5, 90, EaseInOut()), FadeTo(2.5, 255, EaseInOut())})));
  SOUND::PlayBg(SOUND::LOGIN_BG);
}

void clsLoginWindow::afterOpen() {
  clsWindowBase::afterOpen();
  autoLogin();
}

void clsLoginWindow::SetServerId(int serverId) {
  serverId_ = serverId;
  UpdateEnterBtnStatus();
}

void clsLoginWindow::SetHostName(std::string_view name) {
  SetLabelText("login_panel.sign_in_panel.btn_selgate.server_name", name);
}

void clsLoginWindow::SetNickName(std::string nickName) {
  nickName_ = std::move(nickName);
  const std::string_view icon = iconOfPlatform(PLATFORM::GetPlatformName());
  SetVisible("account_info_panel", !icon.empty());
  if (icon.empty()) return;
  SetImage("account_info_panel.img_icon", icon);
  SetLabelText("account_info_panel.desc", nickName_.empty() ? "已登录" : nickName_);
}

void clsLoginWindow::UpdateEnterBtnStatus() {
  SetUsable(kEnterButton, PLATFORM::GetPlatformId() && serverId_ && patchFinished_);
}

void clsLoginWindow::autoLogin() {
  const std::optional<std::string> platform = ACCOUNT::GetLastPlatformName();
  if (!platform || !logsInAutomatically(*platform)) return OpenLoginTabWindow(*this, true);
  const ACCOUNT::OwnAccount own = ACCOUNT::GetAccount();
  PLATFORM::AutoLogin(*platform, {.uuid = own.account, .password = own.passwd},
                      IfAlive(this, [this](const PlatformLoginResult& result) {
                        if (result.success) return onPlatformLogin();
                        OpenLoginTabWindow(*this, true);
                      }));
}

void clsLoginWindow::onAccountClicked() {
  if (!isChannel({mCHANNEL_360TEST})) return OpenLoginTabWindow(*this, false);
  PLATFORM::SwitchAccount(mPLATFORM_360TEST, IfAlive(this, [this](const PlatformLoginResult& result) {
                            result.success ? onPlatformLogin(result) : onPlatformFailure(result);
                          }));
  UpdateEnterBtnStatus();
}

void clsLoginWindow::onPlatformFailure(const PlatformLoginResult& result) {
  UpdateEnterBtnStatus();
  if (result.msg) MSG_BOX::Info("", *result.msg);
}

void clsLoginWindow::onPlatformLogin(const PlatformLoginResult& result) {
  ACCOUNT::SetLastPlatformName(PLATFORM::GetPlatformName());
  askNickName(result);
  const auto mask = LOADING_MASK_WINDOW::Create();
  mask->Lock();
  AUTH::GetHost(IfAlive(this, [this, mask](const OPERATION::HostList& answer) {
    onGetHost(answer.serverMap.value_or(ServerMap()));
    mask->Unlock();
    startPatch([this] {
      BULLETINBOARD_WINDOW::OpenBulletinBoard();
      patchFinished_ = true;
      UpdateEnterBtnStatus();
    });
  }));
}

void clsLoginWindow::askNickName(const PlatformLoginResult& result) {
  const std::string platform = PLATFORM::GetPlatformName().value_or("");
  if (platform == mPLATFORM_UC) return SetNickName(result.nickName.value_or(""));
  // An own account has none, and must not go on showing that of an earlier login.
  if (platform == mPLATFORM_SOLBRIN) return SetNickName("");
  PLATFORM::GetUserInfo(platform, IfAlive(this, [this](const PlatformUserInfo& info) {
                          SetNickName(info.success ? info.nickName.value_or("") : "");
                        }));
}

void clsLoginWindow::onGetHost(const ServerMap& servers) {
  if (servers.empty()) return;
  const std::optional<int> last = ACCOUNT::GetLastServerId();
  const int serverId = last && servers.contains(*last) ? *last : servers.rbegin()->first;
  SetServerId(serverId);
  SetHostName(servers.at(serverId).HostName);
}

void clsLoginWindow::startPatch(std::function<void()> onFinish) {
  if (!GIsMobile()) return onFinish();
  CheckForPatch({.onUpToDate = IfAlive(this, std::move(onFinish)),
                 .onFailure = IfAlive(this, [this] { UpdateEnterBtnStatus(); })});
}

void clsLoginWindow::onEnterClicked() {
  const int serverId = serverId_.value();
  // A refresh of the list can have failed, or dropped the server, since it was chosen.
  if (!AUTH::FindServer(serverId)) return ShowServerListFailure();
  const auto onState = [this, serverId](const OPERATION::ServerState& state) {
    const auto server = state.serverMap.find(serverId);
    if (server != state.serverMap.end() && server->second.IsInMaintenance()) {
      MSG_BOX::CreateTips(state.notice);
      return;
    }
    loginToServer(serverId);
  };
  OPERATION::RequestServerState(PLATFORM::GetOpenId(), serverId, IfAlive(this, onState));
}

void clsLoginWindow::loginToServer(int serverId) {
  ACCOUNT::SetLastServerId(serverId);
  AUTH::UserLogin(serverId, IfAlive(this, [this, serverId] {
                    if (isChannel({mCHANNEL_UC})) passLoginData(serverId);
                    enterGame();
                    Close();
                  }));
}

void clsLoginWindow::enterGame() {
  ACCOUNT::UpdateAccountData();
  const auto scene = New<SCENE::clsScene>();
  SCENE::ReplaceScene(*scene, kEnterFadeSeconds);
  FEATURES::Open(MAIN_SCENE::kLoadUI, *scene);
}

std::shared_ptr<clsLoginWindow> Create() { return WINDOW_BASE::Create<clsLoginWindow>(); }

void Open() { Create()->Open(); }

}  // namespace tormelix::LOGIN_WINDOW
