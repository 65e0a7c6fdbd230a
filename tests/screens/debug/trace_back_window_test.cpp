/*
 * Checks that with pauseOnError set, a reported error opens a window which keeps the game paused,
 * and that closing the window lets it run again. The fixture changes the setting before the
 * restart and calls Init once the UI has started.
 */
#include "screens/debug/trace_back_window.h"

#include "core/traceback.h"
#include "engine/director.h"
#include "engine/widgets/label.h"
#include "support/ui_test.h"

namespace tormelix::TRACE_BACK_WINDOW {
namespace {

class TraceBackWindowTest : public UiTest {
 protected:
  TraceBackWindowTest() {
    host.settings.pauseOnError = true;
    Restart();
    StartUi();
    Init();
  }

  std::shared_ptr<clsWindow> Top() { return std::dynamic_pointer_cast<clsWindow>(WINDOW_BASE::GetActivedWindow()); }
};

TEST_F(TraceBackWindowTest, AnErrorPausesTheGameUntilItsWindowCloses) {
  GTraceback(Error("a skill went wrong"));
  TakeErrors();
  EXPECT_FALSE(GetDirector().IsPaused());  // Not before the window has opened.
  Frames(30);
  EXPECT_TRUE(GetDirector().IsPaused());
  const auto window = Top();
  ASSERT_TRUE(window);
  // The text is the first child of the scroll view. The cast to a reference throws if that child
  // is no Label, so a changed layout fails here.
  const std::string shown =
      dynamic_cast<engine::Label&>(*window->Child("panel.scrollview").GetChildren().front()).GetText();
  EXPECT_TRUE(shown.starts_with("svn RevNo.: ")) << shown;
  EXPECT_NE(shown.find("a skill went wrong"), std::string::npos) << shown;
  Tap(window->Child<engine::Node>("panel.btn_close"));
  Frames(1);
  EXPECT_FALSE(GetDirector().IsPaused());
}

}  // namespace
}  // namespace tormelix::TRACE_BACK_WINDOW
