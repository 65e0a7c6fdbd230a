// The lessons that a planet's first win opens, against the campaign, the heroes and star skills, and the guide's own
// events and steps.
#include <gmock/gmock.h>

#include "content/formula_fakes.h"
#include "content/tables/chart_table.h"
#include "content/tables/newbie_guide_table.h"
#include "content/tables/role_table.h"
#include "content/tables/skill_table.h"

namespace tormelix {
namespace {

using testing::HasSubstr;

const Tables& shipped() {
  static const Tables tables;
  return tables;
}

TEST(PlanetLessons, EachIsAPlanetOfTheCampaignWhoseWinLeadsToItsProgress) {
  const ChartTable& chart = shipped().Get<ChartTable>();
  const NewbieGuideTable& guide = shipped().Get<NewbieGuideTable>();
  ASSERT_FALSE(guide.PlanetLessons.empty());
  for (const auto& [planet, row] : guide.PlanetLessons) {
    EXPECT_TRUE(chart.Planet.contains(planet)) << planet;
    EXPECT_EQ(chart.GetNextProgress(planet), row.Progress) << planet;
    for (const auto* lessons : {&row.Lessons, &row.Login}) {
      for (const std::string& lesson : *lessons) {
        const GuideEventRow* event = guide.FindEvent(lesson);
        ASSERT_NE(event, nullptr) << planet << " " << lesson;
        EXPECT_EQ(event->LevelRequirement, kOptionalGuideLevel) << planet << " " << lesson;
      }
    }
  }
}

// What a win skips its first lesson for is a hero or a star skill that the player could have.
TEST(PlanetLessons, WhatTheWinSkipsALessonForIsAHeroOrAStarSkillOfTheGame) {
  const RoleTable& roles = shipped().Get<RoleTable>();
  const SkillTable& skills = shipped().Get<SkillTable>();
  for (const auto& [planet, row] : shipped().Get<NewbieGuideTable>().PlanetLessons) {
    if (!row.IfOwned) continue;
    if (row.IfOwned->Hero) {
      EXPECT_TRUE(roles.Role.contains(*row.IfOwned->Hero)) << planet;
    }
    if (row.IfOwned->StarSkill) {
      EXPECT_TRUE(skills.StarSkill.contains(*row.IfOwned->StarSkill)) << planet;
    }
  }
}

// The lessons that the guide's steps lead through from one step on, each named once, in the order met.
std::vector<std::string> lessonsFrom(const NewbieGuideTable& guide, const std::string& step) {
  std::vector<std::string> lessons;
  size_t steps = 0;
  for (std::optional<GuideStepRow> at = guide.FindStep(step); at && steps++ < guide.EventSpecific.size();
       at = at->Row().NextRow) {
    const std::string_view lesson = GuideMainName(at->Name());
    if (lessons.empty() || lessons.back() != lesson) lessons.emplace_back(lesson);
  }
  return lessons;
}

// From the step at which a win begins its planet's first lesson, the guide's own chain leads through the planet's
// lessons in their order, so that the last that it shows is the one whose end closes the planet's flag; a planet
// without a flag may lead on into lessons that others start. The lesson that the win starts for a player who owns what
// the first brings leads through the rest.
TEST(PlanetLessons, TheStepsThatAWinBeginsLeadThroughThePlanetsLessonsInOrder) {
  const NewbieGuideTable& guide = shipped().Get<NewbieGuideTable>();
  for (const auto& [planet, row] : guide.PlanetLessons) {
    std::vector<std::string> led = lessonsFrom(guide, row.WinWaitsAt.value_or(row.Lessons.front()));
    if (!row.KeepsFlag && led.size() > row.Lessons.size()) led.resize(row.Lessons.size());
    EXPECT_EQ(led, row.Lessons) << planet;
    if (!row.IfOwned || !row.IfOwned->StartsNextAt) continue;
    EXPECT_EQ(lessonsFrom(guide, *row.IfOwned->StartsNextAt),
              std::vector<std::string>(row.Lessons.begin() + 1, row.Lessons.end()))
        << planet;
  }
}

TEST(PlanetLessons, AFlagBelongsToThePlanetThatNamesTheLesson) {
  const NewbieGuideTable& guide = shipped().Get<NewbieGuideTable>();
  EXPECT_EQ(guide.FlaggedPlanetOf("ArrangeJujishou"), 10103);
  EXPECT_EQ(guide.FlaggedPlanetOf("StartHeroic"), 10406);
  // Opened by a win, but the server keeps no flag for its planet.
  EXPECT_EQ(guide.FlaggedPlanetOf("FifthBattle"), std::nullopt);
  EXPECT_EQ(guide.FlaggedPlanetOf("GetSkillPoint"), std::nullopt);
}

TEST(PlanetLessons, ARowThatNoLessonCouldFollowIsRefused) {
  const struct {
    const char* fault;
    int planet;
    void (*edit)(PlanetLessonsRow&);
    const char* error;
  } cases[] = {
      {"an unknown lesson", 10109, [](PlanetLessonsRow& row) { row.Lessons.push_back("NewHealer"); },
       "planet 10109 names NewHealer, which is no lesson"},
      {"a level guide", 10109, [](PlanetLessonsRow& row) { row.Login.push_back("StartColony"); },
       "planet 10109 names StartColony, which is no lesson"},
      {"a forced event", 10109, [](PlanetLessonsRow& row) { row.Lessons = {"ThirdBattle"}; }, "which is no lesson"},
      {"no lesson", 10109, [](PlanetLessonsRow& row) { row.Lessons.clear(); }, "planet 10109 opens no lesson"},
      {"another planet's lesson", 10109, [](PlanetLessonsRow& row) { row.Lessons.push_back("HeroUPStar"); },
       "the lesson HeroUPStar closes the flags of two planets"},
      {"a resumption without a flag", 10109, [](PlanetLessonsRow& row) { row.KeepsFlag = false; },
       "planet 10109 is resumed by a flag that it does not keep"},
      {"a wait at another lesson's step", 10104, [](PlanetLessonsRow& row) { row.WinWaitsAt = "ArrangeFuwen_3"; },
       "planet 10104 waits for FifthBattle at ArrangeFuwen_3, which is no step of it"},
      {"a wait at a step without a row", 10104, [](PlanetLessonsRow& row) { row.WinWaitsAt = "FifthBattle_40"; },
       "planet 10104 waits for FifthBattle at FifthBattle_40, which is no step of it"},
      {"a refusal that drops no wait", 10109, [](PlanetLessonsRow& row) { row.RefusalDropsWait = true; },
       "planet 10109 drops on a refusal the wait for a step that it does not name"},
      {"a skip to the skipped lesson's step", 10103,
       [](PlanetLessonsRow& row) { row.IfOwned->StartsNextAt = "NewJujishou_3"; },
       "planet 10103 starts ArrangeJujishou at NewJujishou_3, which is no step of it"},
      {"a skip with no lesson after it", 10103, [](PlanetLessonsRow& row) { row.Lessons.pop_back(); },
       "planet 10103 skips NewJujishou for what the player owns, but opens no lesson after it"},
      {"a skip for nothing", 10105, [](PlanetLessonsRow& row) { row.IfOwned->StarSkill.reset(); },
       "planet 10105 skips NewStarSkill for what the player owns, but names not one hero or star skill"},
      {"a skip for two things", 10105, [](PlanetLessonsRow& row) { row.IfOwned->Hero = 2102; },
       "planet 10105 skips NewStarSkill for what the player owns, but names not one hero or star skill"},
      {"a skip that reports done a lesson before the last", 10105,
       [](PlanetLessonsRow& row) { row.Lessons.push_back("HeroSkillUp"); },
       "planet 10105 reports SetStarSkill done for what the player owns, but HeroSkillUp follows it"},
  };
  for (const auto& [fault, planet, edit, error] : cases) {
    NewbieGuideTable guide = shipped().Get<NewbieGuideTable>();
    edit(guide.PlanetLessons.at(planet));
    EXPECT_THAT(ErrorOf([&] { guide.Validate(); }), HasSubstr(error)) << fault;
  }
}

}  // namespace
}  // namespace tormelix
