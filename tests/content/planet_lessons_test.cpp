// The lessons that a planet's first win opens, against the campaign and the guide's own events.
#include <gmock/gmock.h>

#include "content/formula_fakes.h"
#include "content/tables/chart_table.h"
#include "content/tables/newbie_guide_table.h"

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
    void (*edit)(PlanetLessonsRow&);
    const char* error;
  } cases[] = {
      {"an unknown lesson", [](PlanetLessonsRow& row) { row.Lessons.push_back("NewHealer"); },
       "planet 10109 names NewHealer, which is no lesson"},
      {"a level guide", [](PlanetLessonsRow& row) { row.Login.push_back("StartColony"); },
       "planet 10109 names StartColony, which is no lesson"},
      {"a forced event", [](PlanetLessonsRow& row) { row.Lessons = {"ThirdBattle"}; }, "which is no lesson"},
      {"no lesson", [](PlanetLessonsRow& row) { row.Lessons.clear(); }, "planet 10109 opens no lesson"},
      {"another planet's lesson", [](PlanetLessonsRow& row) { row.Lessons.push_back("HeroUPStar"); },
       "the lesson HeroUPStar closes the flags of two planets"},
      {"a resumption without a flag", [](PlanetLessonsRow& row) { row.KeepsFlag = false; },
       "planet 10109 is resumed by a flag that it does not keep"},
  };
  for (const auto& [fault, edit, error] : cases) {
    NewbieGuideTable guide = shipped().Get<NewbieGuideTable>();
    edit(guide.PlanetLessons.at(10109));
    EXPECT_THAT(ErrorOf([&] { guide.Validate(); }), HasSubstr(error)) << fault;
  }
}

}  // namespace
}  // namespace tormelix
