// The list from which the player picks a game server. Each opening fetches it anew.
#pragma once

#include "screens/login/login_window.h"

namespace tormelix::LOGIN_WINDOW {

// On a server's button.
inline constexpr EventType<> EVNET_SELGATE_CLICKED{"EVNET_SELGATE_CLICKED"};

class clsServerButton : public UI_BASE::clsUIBase {
 public:
  clsServerButton() : clsUIBase({.jsonPath = "publish/ui_login_list_server.json"}) {}

  void SetHostName(std::string_view name) { SetLabelText("list_selgate.name_fu", name); }
  void SetRegionName(std::string_view name) { SetLabelText("list_selgate.name_qu", name); }
  // A state without an icon leaves the one that is showing.
  void SetStatusName(std::optional<int> state);

 private:
  void Init() override;
};

class clsServerListWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsServerListWindow(clsLoginWindow& loginWindow);

 private:
  void Init() override;

  void loadData(const ServerMap& servers);
  void addButton(std::string_view path, int serverId, const ServerInfo& server);

  std::shared_ptr<clsLoginWindow> loginWindow_;
};

std::shared_ptr<clsServerButton> CreateServerButton(std::string_view hostName, std::string_view regionName,
                                                    std::optional<int> state);
std::shared_ptr<clsServerListWindow> CreateServerListWindow(clsLoginWindow& loginWindow);
void OpenServerListWindow(clsLoginWindow& loginWindow);

void ShowServerListFailure();

}  // namespace tormelix::LOGIN_WINDOW
