/*
 * Logs a player in with a chosen guide state, brings the main scene up or back, and compares the
 * hooks that fire with those expected. Overhear notes their names in heard_ and TakeHeard empties
 * it, so an expectation sees only what fired since the last one. quietGuides takes handlers away
 * by key and leaves Overhear's, which are added under the key "test".
 */
#include "player/chart_task.h"
#include "screens/common/optional_guide.h"
#include "screens/main/main_scene_test.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using GuideRouterTest = MainSceneTest;
namespace HookType = HOOK::HookType;

// The guides' own handlers would play what the router fires; here only the firings are heard.
void quietGuides(std::initializer_list<HOOK::Hook<>> hooks) {
  for (const HOOK::Hook<> hook : hooks) {
    // Without "_Login" in the name, find gives npos and substr keeps the whole of it:
    // "HeroEvolve_Login" yields uniqHeroEvolveKey and uniqHeroEvolveSpecificKey, "Rename" yields
    // uniqRenameKey and uniqRenameSpecificKey.
    const std::string_view event = hook.name.substr(0, hook.name.find("_Login"));
    for (const std::string& key : {fmt::format("uniq{}Key", event), fmt::format("uniq{}SpecificKey", event)}) {
      HOOK::DelHook(hook, key);
    }
  }
}

TEST_F(GuideRouterTest, LeadsThroughTheForcedGuide) {
  Overhear({HookType::FirstBattle, HookType::Rename, HookType::BackToMainLayer});
  USER::clsUser& user = LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "FirstBattle"; });
  quietGuides({HookType::FirstBattle, HookType::Rename});
  Enter();
  EXPECT_THAT(TakeHeard(), ElementsAre("FirstBattle"));
  GoAwayAndReturn();
  EXPECT_THAT(TakeHeard(), ElementsAre("BackToMainLayer"));
  user.SetCurrentNewbieEventName("Rename");
  // Two returns must give one Rename and then BackToMainLayer: the step does not repeat, though
  // the test sets no other event name in between.
  GoAwayAndReturn();
  GoAwayAndReturn();
  EXPECT_THAT(TakeHeard(), ElementsAre("Rename", "BackToMainLayer"));
}

TEST_F(GuideRouterTest, ResumesWhicheverGuideIsDue) {
  const struct {
    const char* guide;
    int progress;
    // At 10104 an entry of false for 10103 brings NewJujishou; true, or no entry at all, brings
    // BackToMainLayer.
    std::map<int, bool> flags;
    // Unset is not the same as 0: at 10102 the first brings HeroUpGrade_Login, the second
    // BackToMainLayer.
    std::optional<int> levelTwoFlag;
    std::vector<std::string> fired;
  } cases[] = {
      {"HeroEvolve", 10105, {}, {}, {"HeroEvolve_Login"}},
      {"GetSkillPoint", 10201, {}, {}, {"GetReward_Login"}},
      {"GetSkillPoint", 10202, {}, {}, {}},
      {"ArrangeJujishou", 10105, {}, {}, {"FifthBattle_Login"}},
      {"ArrangeJujishou", 10106, {}, {}, {"ArrangeJujishou_Login"}},
      {"", 10104, {{10103, false}}, {}, {"NewJujishou"}},
      {"", 10104, {{10103, true}}, {}, {"BackToMainLayer"}},
      {"", 10104, {}, {}, {"BackToMainLayer"}},
      {"", 10102, {}, {}, {"HeroUpGrade_Login"}},
      {"", 10102, {}, 0, {"BackToMainLayer"}},
  };
  USER::clsUser& user = LogIn([](UserSaveData& save) { save.Level = 2; });
  const auto heard = {HookType::HeroEvolve_Login,  HookType::GetSkillPoint_Login,   HookType::GetReward_Login,
                      HookType::FifthBattle_Login, HookType::ArrangeJujishou_Login, HookType::NewJujishou,
                      HookType::HeroUpGrade_Login, HookType::BackToMainLayer};
  quietGuides(heard);
  Enter();
  // Listening starts after Enter, so that what the first arrival fires does not count towards the
  // first case.
  Overhear(heard);
  for (const auto& each : cases) {
    user.SetOptionalGuideEventName(each.guide);
    user.EditSaveData().OptionalGuideFinishedArray = each.flags;
    user.SetLevelOneToLevelTwoGuideIsFinished(each.levelTwoFlag);
    TaskSaveData chart;
    chart.UserData = Encode(ChartTracks{.Normal = {.Progress = each.progress}});
    CHART_TASK::GetTask()->UpdateSaveData(chart);
    GoAwayAndReturn();
    EXPECT_EQ(TakeHeard(), each.fired) << each.guide << " at " << each.progress;
  }
}

TEST_F(GuideRouterTest, WaitsForTheSummonCampOnlyOnce) {
  struct CountingGuide : OPTIONAL_GUIDE::Guide {
    void UserGetReward() override { ++started; }
    void UserGetSkillPoint() override {}
    void FightWinInOptionalGuideHandleLogicFunc(int, int, ChartTag) override {}
    int started = 0;
  };
  const auto guide = std::make_shared<CountingGuide>();
  Service<OPTIONAL_GUIDE::Guide>() = guide;
  USER::clsUser& user = LogIn([](UserSaveData& save) { save.OptionalGuideEventName = "StarskillUpGrade"; });
  quietGuides({HookType::StarskillUpGrade_Login});
  Enter();
  GoAwayAndReturn();
  user.DispatchEvent(OPTIONAL_GUIDE::EVENT_ALL_THREE_START_ARRIVE);
  // The second event must start nothing: the count covers the entry, the return and both events.
  user.DispatchEvent(OPTIONAL_GUIDE::EVENT_ALL_THREE_START_ARRIVE);
  EXPECT_EQ(guide->started, 1);
}

}  // namespace
}  // namespace tormelix
