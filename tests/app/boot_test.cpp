/*
 * Boots the game inside the test process and as a real child process, and checks that it starts,
 * survives errors, restarts without leftovers and reports bad input. The BootTest cases change the
 * host's settings, relaunch and then run frames until a window appears. The ProgramTest cases run
 * the built program in a temporary home and judge its output and exit status.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "core/event.h"
#include "core/hook.h"
#include "core/native_layer.h"
#include "core/timer.h"
#include "engine/director.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"
#include "ui/window/window_base.h"

namespace tormelix {
namespace {

using testing::Contains;
using testing::HasSubstr;

using BootTest = ScreenTest;

TEST_F(BootTest, GoesThroughEveryStepToTheLoginWindow) {
  std::string console;
  // Collects everything in one string, so that a single pattern can check the order of the steps.
  GetHost().print = [&](std::string_view line) { console += line; };
  GetHost().settings.platform = TargetPlatform::Mac;
  GetHost().settings.mIS_DEV = true;
  Relaunch();
  Frames(180);
  EXPECT_FALSE(IsShown("ui_login_new:")) << "the splash comes first";
  Wait("ui_login_account_new:");
  Settle();
  // The old printer refers to the local string, so it has to go before that string does.
  GetHost().print = [](std::string_view) {};
  EXPECT_THAT(console, testing::ContainsRegex("AssetFullPath.*script full path.*load enet.*start-game report"));
}

TEST_F(BootTest, SurvivesAnErrorInAListenerAHookAndATimer) {
  constexpr EventType<> kEvent{"kEvent"};
  GetHost().settings.developmentRun = true;
  Relaunch();
  Wait("ui_login_account_new:");
  clsObject& target = EVENT::GetGlobalTarget();
  int survivors = 0;
  // Each failing callback is added ahead of a counting one for the same occasion, three pairs in
  // all, so three survivors mean that no error stopped its neighbour.
  EVENT::AddEventListener(nullptr, target, kEvent, [] { Fail("in a listener"); });
  EVENT::AddEventListener(nullptr, target, kEvent, [&] { ++survivors; });
  constexpr HOOK::Hook<> kTest{"Test"};
  HOOK::AddHook(kTest, "a", [] { Fail("in a hook"); });
  HOOK::AddHook(kTest, "b", [&] { ++survivors; });
  TIMER::CallOnce(0, [] { Fail("in a timer"); });
  TIMER::CallOnce(0, [&] { ++survivors; });

  const std::vector<std::string> errors = CollectErrors([&] {
    target.DispatchEvent(kEvent);
    HOOK::DoHook(kTest);
    Frames(2);
  });
  EXPECT_EQ(survivors, 3);
  for (const char* place : {"in a listener", "in a hook", "in a timer"})
    EXPECT_THAT(errors, Contains(HasSubstr(place)));
  Play("steps register");
}

TEST_F(BootTest, RestartsItsLogicAHundredTimes) {
  Relaunch();
  std::optional<std::pair<size_t, size_t>> first;
  for (int run = 1; run <= 100; ++run) {
    Wait("ui_login_new_account:");
    const std::pair<size_t, size_t> census(CountObjects(), GetDirector().CountNodes());
    // The first run is compared with itself, as there is no census yet; every later run must match
    // the one before it, so a single leaked object or node fails the test.
    ASSERT_EQ(census, first.value_or(census)) << run;
    first = census;
    // A weak reference does not keep the window alive, so it expires only if the restart lets go
    // of every owner.
    const std::weak_ptr<clsObject> window = WINDOW_BASE::GetActivedWindow();
    CExternal::restart();
    Frames(1);
    ASSERT_TRUE(window.expired()) << run;
  }
  // The relaunch counts as one run, and the loop adds a hundred restarts.
  EXPECT_EQ(GetClient().CountRuns(), 101);
  Play("steps register");
}

// FieldsAre matches these fields by position, so their order matters to the tests below.
struct Outcome {
  std::string output;
  bool failed;
};

// Runs the real program without a display or a GL driver.
Outcome runProgram(const TempDir& home, std::string_view options) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tormelix");
  // Standard error is joined to the output, because popen reads only standard output.
  const std::string command = fmt::format("SDL_VIDEODRIVER=dummy SDL_VIDEO_EGL_DRIVER=none '{}' --home '{}' {} 2>&1",
                                          program, home.Path(), options);
  FILE* pipe = popen(command.c_str(), "r");
  std::string output(4096, '\0');
  output.resize(std::fread(output.data(), 1, output.size(), pipe));
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status)) << output;
  return {output, WEXITSTATUS(status) != 0};
}

TEST(ProgramTest, TellsItsVersionAndLogsWhatItLacks) {
  const TempDir home;
  EXPECT_THAT(runProgram(home, "--version"), testing::FieldsAre(testing::MatchesRegex("Tormelix [0-9.]+\n"), false));
  EXPECT_THAT(runProgram(home, ""), testing::FieldsAre(HasSubstr("install libgles2"), true));
  EXPECT_THAT(ReadFile(home / "log/errors.txt").value_or(""), HasSubstr("install libgles2"));
}

TEST(ProgramTest, ABadOptionOrSettingsFileGivesOneLineAndAFailure) {
  // Each row gives the options, the content of settings.json and a word that the one line of
  // output must contain.
  const char* const cases[][3] = {
      {"--warp", "{}", "--warp"},
      {"--size wide", "{}", "--size"},
      {"--set platform=toaster", "{}", "platform"},
      {"--set warp=9", "{}", "warp"},
      {"", "{\"width\": ", "settings.json"},
      {"", "{\"width\": \"wide\"}", "width"},
  };
  for (const auto& [options, settings, culprit] : cases) {
    TempDir home;
    home.Write("settings.json", settings);
    const auto [output, failed] = runProgram(home, options);
    EXPECT_TRUE(failed) << output;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_THAT(output, HasSubstr(culprit));
  }
}

}  // namespace
}  // namespace tormelix
