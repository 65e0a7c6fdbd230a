// A screen test whose player has logged in to the local server. The running scene stays empty.
#pragma once

#include "account/auth.h"
#include "account/platform.h"
#include "base/codec.h"
#include "content/channel.h"
#include "player/user.h"
#include "server/game/context.h"
#include "server/local_server.h"
#include "support/screen_test.h"
#include "ui/window/msg_box.h"

namespace tormelix {

class LoggedInTest : public ScreenTest {
 protected:
  using ScreenTest::ScreenTest;

  // `prepare` edits the save of a new player who has finished the forced guide.
  USER::clsUser& LogIn(const std::function<void(UserSaveData&)>& prepare = [](UserSaveData&) {}) {
    GetServer().CreateAccount("captain", "secret");
    GetServer().EditPlayer("captain", [&](server::Context& context) {
      context.save.CurrentNewbieEvent = "";
      prepare(context.save);
    });
    return SignIn();
  }

  // The player of LogIn comes back, as after a relaunch.
  USER::clsUser& SignIn() {
    PLATFORM::Login(mPLATFORM_SOLBRIN, {.uuid = "captain", .password = "secret"}, {});
    Settle();
    AUTH::GetHost();
    Settle();
    AUTH::UserLogin(1);
    WaitUntil([] { return USER::GetInstance() != nullptr; }, "the player");
    Settle();
    return USER::GetPlayer();
  }

  // Opens a mode as its planet does, on a scene of its own, with a way back that does nothing, and lets it settle for
  // that many frames. Answers the scene.
  std::shared_ptr<SCENE::clsScene> EnterMode(const std::function<void(SCENE::clsScene&, std::function<void()>)>& loadUI,
                                             int frames = 2) {
    auto scene = New<SCENE::clsScene>();
    SCENE::ReplaceScene(*scene);
    loadUI(*scene, [] {});
    Settle();
    Frames(frames);
    return scene;
  }

  // A scene makes its window manager and its canvases on first use, and keeps them.
  size_t CountObjectsBeforeWindows() {
    MSG_BOX::Info("", "");
    WINDOW_BASE::GetActivedWindow()->Close();
    Frames(1);
    return CountObjects();
  }

  static void SetTracks(UserSaveData& save, const ChartTracks& tracks) {
    save.Task[std::string(kChartTaskKey)].UserData = Encode(tracks);
  }
};

}  // namespace tormelix
