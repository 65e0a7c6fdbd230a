// The scripted first battle, played by touches as a new player plays it, at many seeds of the clock.
#include <gmock/gmock.h>

#include "core/hook.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/node.h"
#include "screens/guide/newbie.h"
#include "screens/guide/step_runner.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

// The moments that pause the battle, in the order in which they come.
const std::vector<std::string> kMoments = {"FirstBattle",   "FirstBattle_4",  "FirstBattle_6", "FirstBattle_7",
                                           "FirstBattle_9", "FirstBattle_12", "FirstBattle_11"};

// The skill buttons of this battle in drawing order: the heroes', then the star skills'.
std::string buttonOf(const std::string& path) {
  static const std::map<std::string, int> kOrder = {{"right_panel.wnd_skill_1", 1},
                                                    {"right_panel.wnd_skill_4", 2},
                                                    {"right_panel.wnd_skill_2", 3},
                                                    {"right_panel.wnd_skill_3", 4}};
  return fmt::format("ui_fight_skill_button@{}:panel.btn_use_skill", kOrder.at(path));
}

class FirstBattleTest : public LoggedInTest {
 protected:
  // Plays the battle to its end, and answers the moments that it showed.
  std::vector<std::string> play(const std::function<void(const std::string& step)>& atStep = {}) {
    std::vector<std::string> shown;
    bool ended = false;
    HOOK::AddHook(HOOK::HookType::ExitBattle, "test", [&] { ended = true; });
    NEWBIE::UserFirstBattle();
    WaitUntil(
        [&] {
          const std::string step(NEWBIE::GetCurrentStep());
          if (atStep) atStep(step);
          if (std::ranges::count(kMoments, step) > 0 && (shown.empty() || shown.back() != step)) shown.push_back(step);
          if (IsShown("ui_newbie_talk:talk_panel")) {
            Tap("640,300");
          } else if (IsShown("ui_newbie_prompt:prompt_panel")) {
            Tap(buttonOf(*GUIDE_STEPS::FindStepNamed(step)->Row().ButtonPath));
          }
          return ended;
        },
        "the end of the first battle");
    return shown;
  }
};

const int kSeeds = std::getenv("SEEDS") ? std::atoi(std::getenv("SEEDS")) : 50;

TEST_F(FirstBattleTest, EveryMomentComesOnceInItsOrderAndTheBattleEnds) {
  LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "FirstBattle"; });
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    if (seed > 0) {
      GetServer().EditPlayer("captain",
                             [](server::Context& context) { context.save.CurrentNewbieEvent = "FirstBattle"; });
      Relaunch(Opening::EmptyScene);
      SignIn();
    }
    AdvanceClock(1 + seed);
    // Each comes once and in its turn, a skill that filled early included.
    EXPECT_EQ(play(), kMoments);
  }
}

// A spotlight step whose button is not there shows nothing; its chain goes on so that the battle is handed back.
TEST_F(FirstBattleTest, ASpotlightWithoutItsButtonHandsTheBattleBack) {
  LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "FirstBattle"; });
  AdvanceClock(1);
  const std::vector<std::string> shown = play([](const std::string& step) {
    if (step != "FirstBattle_4") return;
    if (engine::Node* button = drive::Target(buttonOf("right_panel.wnd_skill_1")).Find(GetDirector())) {
      button->SetName("gone");
    }
  });
  EXPECT_THAT(shown, testing::Contains("FirstBattle_11"));
}

}  // namespace
}  // namespace tormelix
