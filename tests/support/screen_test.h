// The real client under the driver, for the tests of screens. Every module has started and an empty scene is running:
//
//   TEST_F(NoticeTest, Closes) {
//     NOTICE_WINDOW::Open(notices);
//     Expect("ui_notice:panel.title", "公告");
//     Shot("notice.png");
//     Tap("ui_notice:panel.btn_close");
//     WaitGone("ui_notice:");
//   }
//
// Relaunch() boots the whole game instead, and GetServer() sets the scene on its local server. A wait that times out,
// or an error that the client logs, throws and so fails the test.
#pragma once

#include <gtest/gtest.h>

#include "base/error.h"
#include "base/package.h"
#include "core/settings.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "ui/scene.h"

namespace tormelix {

class ScreenTest : public testing::Test, public drive::Driver {
 protected:
  static constexpr std::string_view kTip = "ui_msg_box_modeless:";

  // Screenshots go to build/shots.
  explicit ScreenTest(Settings settings = {})
      : Driver({.settings = std::move(settings),
                .opening = Opening::EmptyScene,
                .shotDir = PackageDir() + "/build/shots"}) {}

  void TearDown() override { ThrowLoggedError(); }

  // The settings of a screen of that size, such as "1280x960".
  static Settings Sized(std::string_view size) {
    Settings settings;
    OverrideSize(settings, size);
    return settings;
  }

  // Lines as in a scenario file.
  void Play(std::string_view script) { drive::RunScript(*this, script, "script"); }

  // Where the driver sees it, from its line in the tree.
  engine::Rect BoundsOf(std::string_view target) {
    const std::string tree = Tree();
    const size_t line = tree.find(fmt::format("{} [", target));
    if (line == std::string::npos) throw Error(fmt::format("{} is not in the tree", target));
    engine::Rect bounds;
    sscanf(tree.c_str() + tree.find('[', line), "[%lf,%lf %lfx%lf]", &bounds.x, &bounds.y, &bounds.width,
           &bounds.height);
    return bounds;
  }

  // Shows a widget on the running scene's HUD canvas.
  template <class T>
  static std::shared_ptr<T> Put(std::shared_ptr<T> widget, engine::Vec2 position) {
    widget->AddTo(SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI));
    widget->SetPosition(position);
    return widget;
  }
};

}  // namespace tormelix
