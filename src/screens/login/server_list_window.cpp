#include "screens/login/server_list_window.h"

#include <ranges>

#include "account/account.h"
#include "account/auth.h"
#include "engine/widgets/scroll_view.h"
#include "screens/login/account_panel.h"
#include "ui/window/msg_box.h"

namespace tormelix::LOGIN_WINDOW {
namespace {

constexpr std::string_view kLastServer = "selgate_panel.last_server.last_server";
constexpr std::string_view kAllServers = "selgate_panel.all_apache.list_server";

// By a server's state: busy, new, busy, busy, and twice in maintenance.
constexpr std::string_view StatusIconMap[] = {"publish/ui/login/img_bm.png", "publish/ui/login/img_xq.png",
                                              "publish/ui/login/img_bm.png", "publish/ui/login/img_bm.png",
                                              "publish/ui/login/img_wh.png", "publish/ui/login/img_wh.png"};

}  // namespace

void clsServerButton::Init() {
  clsUIBase::Init();
  SetBtnClickedCB("list_selgate", [this] { DispatchEvent(EVNET_SELGATE_CLICKED); });
}

void clsServerButton::SetStatusName(std::optional<int> state) {
  if (state && *state >= 0 && *state < std::ssize(StatusIconMap))
    SetImage("list_selgate.status", StatusIconMap[*state]);
}

clsServerListWindow::clsServerListWindow(clsLoginWindow& loginWindow)
    : clsWindowBase({.jsonPath = "publish/ui_login_selgate.json",
                     .IsBucketBottom = false,
                     .AutoClose = true,
                     .MaskColor = kLightMask}),
      loginWindow_(Ref(&loginWindow)) {}

void clsServerListWindow::Init() {
  clsWindowBase::Init();
  AUTH::GetHost(IfAlive(this, [this](const OPERATION::HostList& answer) {
    answer.serverMap ? loadData(*answer.serverMap) : ShowServerListFailure();
  }));
}

void clsServerListWindow::loadData(const ServerMap& servers) {
  if (const std::optional<int> last = ACCOUNT::GetLastServerId(); last && servers.contains(*last)) {
    addButton(kLastServer, *last, servers.at(*last));
  }
  for (const auto& [serverId, server] : servers | std::views::reverse) addButton(kAllServers, serverId, server);
  auto& list = Child<engine::ScrollView>(kAllServers);
  UI_BASE::RefreshScrollViewSize(list);
  list.SetBounce(true);
}

void clsServerListWindow::addButton(std::string_view path, int serverId, const ServerInfo& server) {
  const auto button = AddChildByPath(path, CreateServerButton(server.HostName, "", server.State));
  AddEventListener(*button, EVNET_SELGATE_CLICKED, [this, serverId, name = server.HostName] {
    loginWindow_->SetServerId(serverId);
    loginWindow_->SetHostName(name);
    Close();
  });
}

std::shared_ptr<clsServerButton> CreateServerButton(std::string_view hostName, std::string_view regionName,
                                                    std::optional<int> state) {
  auto button = New<clsServerButton>();
  button->SetHostName(hostName);
  button->SetRegionName(regionName);
  button->SetStatusName(state);
  return button;
}

std::shared_ptr<clsServerListWindow> CreateServerListWindow(clsLoginWindow& loginWindow) {
  return WINDOW_BASE::Create<clsServerListWindow>(loginWindow);
}

void OpenServerListWindow(clsLoginWindow& loginWindow) { CreateServerListWindow(loginWindow)->Open(); }

void ShowServerListFailure() { MSG_BOX::Info("", "获取服务器列表失败，请检查网络连接！"); }

}  // namespace tormelix::LOGIN_WINDOW
