// The account panel over the title screen. What it offers depends on the build's channel: a platform's own login, QQ
// and WeChat, or the publisher's accounts.
#pragma once

#include "account/account.h"
#include "screens/login/login_window.h"

namespace tormelix::TAB {
class clsTab;
class clsTabController;
}  // namespace tormelix::TAB

namespace tormelix::LOGIN_WINDOW {

inline constexpr std::string_view TAB_VIEW_LOGIN = "TAB_VIEW_LOGIN";
inline constexpr std::string_view TAB_VIEW_REGISTER = "TAB_VIEW_REGISTER";

// How far, and in how many seconds, the panel rises above a phone's keyboard.
inline constexpr double MOVE_DEST = 220;
inline constexpr double MOVE_DURATION = 0.2;

// Of the small windows over the title screen.
inline constexpr engine::Color kLightMask{0, 0, 0, 150};

class clsLoginTabWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsLoginTabWindow(clsLoginWindow& loginWindow, bool disableClose);

  clsLoginWindow& GetLoginWindow() const { return *loginWindow_; }
  void ShowCloseButton(bool disableClose);

  // A success goes on to the login window and closes the panel.
  void platformLoginHandler(const PlatformLoginResult& result);
  void platformRegisterHandler(const PlatformLoginResult& result);

 private:
  void Init() override;
  void OnRelease() override;

  void initCloseButton();
  void initTencentButtons();
  void initSdkLogin(std::string_view platform);
  void initSolbrinBackend();
  void loginWith(std::string_view platform);
  void showForm(TAB::clsTab& tab);

  std::shared_ptr<clsLoginWindow> loginWindow_;
  bool disableClose_;
  ACCOUNT::OwnAccount storedAccount_;
  std::shared_ptr<TAB::clsTabController> tabs_;
};

std::shared_ptr<clsLoginTabWindow> CreateLoginTabWindow(clsLoginWindow& loginWindow, bool disableClose);
void OpenLoginTabWindow(clsLoginWindow& loginWindow, bool disableClose);

}  // namespace tormelix::LOGIN_WINDOW
