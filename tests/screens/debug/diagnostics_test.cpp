#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "base/package.h"
#include "base/text.h"
#include "content/tables/text_filter_table.h"
#include "core/import.h"
#include "core/timer.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/common/cmd.h"
#include "screens/debug/default_cmd.h"
#include "screens/debug/test_cmd.h"
#include "support/ui_test.h"
#include "ui/window/msg_box.h"

namespace tormelix::TEST_CMD {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class DiagnosticsTest : public UiTest {
 protected:
  DiagnosticsTest() {
    host.settings.mIS_DEV = true;
    Restart();
    StartUi();
    DEFAULT_CMD::Init();
    Init();
    CMD::Init();
  }

  std::string Run(const std::string& line) {
    printed.clear();
    CMD::ProcessWizcmd(line);
    return MSG_BOX::clsModelessMsgBox::FindInstance()
               ? MSG_BOX::clsModelessMsgBox::FindInstance()->GetLabelText("bg.text")
               : "";
  }

  // The log's lines that begin so, without the frame and time in front of each.
  std::vector<std::string> Lines(std::string_view prefix) {
    std::vector<std::string> lines;
    for (const std::string& line : printed) {
      const std::string text = line.substr(line.find('\t') + 1);
      if (text.starts_with(prefix)) lines.push_back(text);
    }
    return lines;
  }
};

TEST_F(DiagnosticsTest, ConsoleCodeGivesWhatItReturnsAndReachesTheDevelopersOperations) {
  EXPECT_EQ(Run("cdo return 1 + 1"), "success:{[1] = 2, }");
  EXPECT_EQ(Run("cdo return 'a', nosuchname == nil"), "success:{[1] = \"a\", [2] = true, }");
  EXPECT_EQ(Run("cdo 1 +"), "语法解析失败");
  EXPECT_EQ(Run("cdo"), "语法解析失败");
  EXPECT_EQ(Run("cdo SPEED(2)"), "success:{}");
  EXPECT_EQ(GetDirector().GetTimeScale(), 2);
  Run("cdo SPEED(1)");
}

// A clock that runs backwards is refused before it reaches the engine; one that stands still is the developer's pause.
TEST_F(DiagnosticsTest, ASpeedBelowZeroIsRefusedWithTheConsolesNote) {
  for (const auto& [code, note] : {std::pair{"SPEED(-1)", "need speed of 0 or more for arg 1, but got number:-1"},
                                   {"SPEED(0 - 0.5)", "need speed of 0 or more for arg 1, but got number:-0.5"}}) {
    EXPECT_EQ(Run(fmt::format("cdo {}", code)), note);
    EXPECT_EQ(GetDirector().GetTimeScale(), 1) << code;
  }
  EXPECT_EQ(Run("cdo SPEED(0)"), "success:{}");
  EXPECT_EQ(GetDirector().GetTimeScale(), 0);
  Run("cdo SPEED(1)");
}

// A reload stops the frame loop while the tables change under it; a broken table must not leave it stopped for good,
// and a pause that was there before, such as the trace window's, is still there after.
TEST_F(DiagnosticsTest, AReloadGivesBackTheFrameLoopAsItFoundIt) {
  // The run's tables become a copy that the test may break.
  const std::string data = home / "data";
  std::filesystem::create_directories(data);
  std::filesystem::copy(PackageDir() + "/autocode", data + "/autocode", std::filesystem::copy_options::recursive);
  host.settings.scriptDir = data;
  const std::string file = "data/autocode/text_filter.json";
  Restart();
  StartUi();
  DEFAULT_CMD::Init();
  Init();
  CMD::Init();
  const auto touch = [&](std::string_view text) {
    home.Write(file, std::string(text));
    std::filesystem::last_write_time(home / file,
                                     std::filesystem::last_write_time(home / file) + std::chrono::seconds(1));
  };

  GImport<TextFilterTable>();
  touch(R"({"text_filter": {"1": {"TextFilter": 5}}})");
  EXPECT_THROW(Run("re"), Error);
  TakeErrors();
  EXPECT_FALSE(GetDirector().IsPaused());
  int ticks = 0;
  TIMER::CallFre(0, [&] { ++ticks; });
  Frames(3);
  EXPECT_GT(ticks, 0) << "the timers stand still after a failed reload";

  GetDirector().SetPaused(true);
  touch(R"({"text_filter": {"1": {"TextFilter": "new"}}})");
  Run("re");
  EXPECT_TRUE(GetDirector().IsPaused());
  GetDirector().SetPaused(false);
}

TEST_F(DiagnosticsTest, LeakHuntingListsWhatWasMadeSinceTheRecord) {
  Run("lr");
  EXPECT_THAT(Lines("totalmem="), testing::SizeIs(1));
  Run("ld");
  EXPECT_THAT(Lines("object diff"), IsEmpty());
  const auto kept = New<clsObject>();
  Run("ld");
  EXPECT_THAT(Lines("object diff"), testing::ElementsAre(StartsWith("object diff clsObject tormelix ")));
  Run("lg");
  EXPECT_THAT(Lines("clsObject__tormelix: "), testing::ElementsAre("clsObject__tormelix: 1"));
}

TEST_F(DiagnosticsTest, EngineNodesAreCountedByTypeAndMarkedOnlyOnceTheRecorderIsOn) {
  const auto one = GetDirector().Make<engine::Sprite>();
  Run("cobjcnt");
  // The first count has nothing before it.
  ASSERT_THAT(Lines("class cnt\tSprite\t"), testing::SizeIs(1));
  const std::vector<std::string> first = Split(Lines("class cnt\tSprite\t")[0], "\t");
  EXPECT_EQ(first[3], "0");
  EXPECT_EQ(first[4], first[2]);
  const auto two = GetDirector().Make<engine::Sprite>();
  Run("cobjcnt");
  EXPECT_EQ(Split(Lines("class cnt\tSprite\t")[0], "\t")[4], "1");

  Run("cr");
  GetDirector().Make<engine::Node>();
  const auto unmarked = GetDirector().Make<engine::Node>();
  Run("cd");
  EXPECT_THAT(Lines("object diff"), IsEmpty());

  Run("cdo HookCreateFunc()");
  Run("cr");
  const auto marked = GetDirector().Make<engine::Node>();
  // Where it was made: this file, or in a build without debugging information, this test.
  Run("cd");
  EXPECT_THAT(Lines("object diff"), testing::ElementsAre(HasSubstr("iagnostics")));
  Run("cg");
  EXPECT_THAT(Lines("DumpCProto c_type:Node count:1 \n"), testing::ElementsAre(HasSubstr("iagnostics")));
  Run("cobj Node");
  EXPECT_THAT(Lines("DumpCProto\tNode\t"), Contains(HasSubstr("iagnostics")));
  Run("cobj Sprite");
  EXPECT_THAT(Lines("DumpCProto"), IsEmpty());
}

}  // namespace
}  // namespace tormelix::TEST_CMD
