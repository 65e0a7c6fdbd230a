// The title screen. It leads the player through an account login, the choice of a server and the patch check, and
// then into the game.
#pragma once

#include <optional>
#include <string>

#include "account/native.h"
#include "account/operation.h"
#include "ui/window/window_base.h"

namespace tormelix::LOGIN_WINDOW {

class clsLoginWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsLoginWindow();

  std::optional<int> GetServerId() const { return serverId_; }
  void SetServerId(int serverId);
  void SetHostName(std::string_view name);
  const std::string& GetNickName() const { return nickName_; }
  void SetNickName(std::string nickName);
  bool GetPatchFinished() const { return patchFinished_; }

  // Enter needs an account id, a server and a finished patch check. A login attempt clears the id, so whoever makes one
  // calls this once it has started, and again when it has failed.
  void UpdateEnterBtnStatus();

  // What follows every successful account login. An automatic one, or a registration, has no result to give.
  void onPlatformLogin(const PlatformLoginResult& result = {});
  void onPlatformFailure(const PlatformLoginResult& result);

 private:
  void Init() override;
  void afterOpen() override;

  void config();
  void setScene();
  void autoLogin();
  void onAccountClicked();
  void askNickName(const PlatformLoginResult& result);
  void onGetHost(const ServerMap& servers);
  void startPatch(std::function<void()> onFinish);
  void onEnterClicked();
  void loginToServer(int serverId);
  void enterGame();

  std::optional<int> serverId_;
  std::string nickName_;
  bool patchFinished_ = false;
};

// On the running scene.
std::shared_ptr<clsLoginWindow> Create();
void Open();

}  // namespace tormelix::LOGIN_WINDOW
