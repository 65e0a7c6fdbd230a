/*
 * Checks the shipped star chart and the planets' conversations: the order of progress, the
 * neighbours, links, names and rewards, and the walk along a chain of lines. The fixture's tests
 * read one shared set of tables through const references. A test that needs bad data copies the
 * chart or decodes a small table of its own, changes that, and calls Validate by hand to get the
 * error.
 */
#include "content/tables/chart_table.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "content/formula_fakes.h"
#include "content/tables/conversation_table.h"
#include "content/tables/reward_table.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class ChartTableTest : public testing::Test {
 protected:
  // A fixture object is made anew for each test, but the static inside keeps the load to one for
  // all of them.
  static const Tables& tables() {
    static const Tables shipped;
    return shipped;
  }

  const ChartTable& chart = tables().Get<ChartTable>();
  const ConversationTable& story = tables().Get<ConversationTable>();
};

TEST_F(ChartTableTest, ProgressRunsAcrossNebulaeAndChaptersToTheLastPlanet) {
  // The cases cover a step within a nebula, into the next nebula, into the next chapter and past a
  // gap in the chapter numbers' first planets, then the last planet, which ends its chapter with
  // nothing after it, and an unknown id.
  const struct {
    int planet;
    std::optional<int> next;
    bool endsChapter;
  } cases[] = {{10101, 10102, false}, {10109, 10201, false},        {10406, 20101, true},
               {90402, 100101, true}, {180414, std::nullopt, true}, {0, std::nullopt, false}};
  for (const auto& [planet, next, endsChapter] : cases) {
    EXPECT_EQ(chart.GetNextProgress(planet), next) << planet;
    EXPECT_EQ(chart.IsLastPassOfChapter(planet), endsChapter) << planet;
  }
  EXPECT_EQ(chart.GetChapterIdByProgress(100101), 10);
  EXPECT_EQ(chart.GetChapterIdByProgress(0), std::nullopt);
  // 10110 has the form of a planet of nebula 101, whose last is 10109, so the id must be looked up
  // and not just divided.
  EXPECT_EQ(chart.GetNebularIdByProgress(10110), std::nullopt);
}

TEST_F(ChartTableTest, NebulaeKnowTheirNeighboursAndTheirPlanets) {
  EXPECT_EQ(chart.GetPrevNebularId(101), std::nullopt);
  EXPECT_EQ(chart.GetPrevNebularId(1001), 904);
  EXPECT_EQ(chart.GetNextNebularId(104), 201);
  EXPECT_EQ(chart.GetNextNebularId(105), std::nullopt);
  EXPECT_FALSE(chart.IsLastNebularOfChapter(103));
  EXPECT_TRUE(chart.IsLastNebularOfChapter(104));
  EXPECT_TRUE(chart.IsLastNebularOfChapter(1804));
  EXPECT_THAT(chart.NebulaeOf(1), ElementsAre(101, 102, 103, 104));
  EXPECT_THAT(chart.PlanetsOf(301), ElementsAre(30101, 30102));
  EXPECT_THAT(chart.PlanetsOf(105), IsEmpty());
  EXPECT_EQ(chart.GetNebularNameById(105), "");
}

TEST_F(ChartTableTest, ALineIsKeptOnceAndMayNotLeaveItsNebula) {
  // The declared type is a value, so this is a copy and the shared chart stays as shipped.
  ChartTable changed = chart;
  changed.Planet[30102].LineTo = {30101};
  // 30102 now names 30101, yet one pair is expected, with the smaller id in front.
  EXPECT_THAT(changed.LinksOf(301), ElementsAre(Pair(30101, 30102)));
  changed.Planet[30102].LineTo = {30201};
  EXPECT_EQ(ErrorOf([&] { changed.Validate(); }), "planetId=30102 lineto 30201 error!");
}

TEST_F(ChartTableTest, PlacesCanBeToldApartAndTheGuideFindsItsButtons) {
  std::set<std::string> names;
  for (const auto& [id, nebula] : chart.Nebular) names.insert({nebula.Name, nebula.UIName, nebula.JsonPath});
  for (const auto& [id, planet] : chart.Planet) names.insert(planet.Name);
  // A set drops repeats, so any string used twice makes the total fall short of 216 for the
  // nebulae plus 461 for the planets.
  EXPECT_EQ(names.size(), 3 * 72u + 461u);

  EXPECT_EQ(chart.Nebular.At(101).UIName, "map.btn_tianyingzuo");
  EXPECT_EQ(chart.Nebular.At(304).UIName, "map.btn_tianlangzuo");
  EXPECT_EQ(chart.Nebular.At(304).JsonPath, "publish/ui_paotu_tianlangzuo.json");
  EXPECT_EQ(chart.Planet.At(30408).UIName, "galaxy_panel.btn_fight_8");
}

TEST_F(ChartTableTest, EveryTrackOfEveryPlanetDropsSomething) {
  for (const auto& [id, planet] : chart.Planet) {
    for (const ChartTag tag : {ChartTag::TAG_NORMAL, ChartTag::TAG_ACE}) {
      const RewardConfig* reward = FindReward(tables(), planet.On(tag).Reward.value());
      // The null test comes first, so a missing reward fails the check instead of being
      // dereferenced.
      EXPECT_TRUE(reward && !reward->DesList->empty()) << *planet.On(tag).Reward;
    }
  }
}

TEST_F(ChartTableTest, ThreePlanetsTellTheirStoryUntilTheyAreConquered) {
  for (const int planet : {10109, 10205, 10302}) {
    const ConversationRow* line = story.GetFirstPlanetConversationByPlanet(planet);
    ASSERT_TRUE(CheckConversationForPlanet(line, planet, planet)) << planet;
    // Once progress has moved on to the next planet, the same line no longer applies.
    EXPECT_FALSE(CheckConversationForPlanet(line, planet, *chart.GetNextProgress(planet)));
    // Follows the chain to its end, so that the line left over is the last one, which must belong
    // to the won battle.
    while (const ConversationRow* next = story.GetNextValidConversation(*line, planet, planet)) {
      EXPECT_TRUE(story.GetIconPath(line->iconId));
      line = next;
    }
    EXPECT_EQ(line->condition_2, StoryMoment::BattleWin);
  }
  EXPECT_EQ(story.GetFirstPlanetConversationByPlanet(10101), nullptr);
}

TEST(ConversationTableTest, AChainSkipsFirstClearLinesAndMayNotRunInACircle) {
  ConversationTable table = ConversationTable::Load({"story", JSON::Decode(R"({"Conversation": {
      "1": {"condition_1": 10101, "nextItem": 2},
      "2": {"condition_1": 10102, "condition_3": true, "preItem": 1, "nextItem": 3},
      "3": {"preItem": 2}}})")});
  const ConversationRow& first = table.Conversation.At(1);
  EXPECT_EQ(table.GetNextValidConversation(first, 10101, 10101), &table.Conversation.At(2));
  EXPECT_EQ(table.GetNextValidConversation(first, 10101, 10102), &table.Conversation.At(3));
  EXPECT_EQ(table.GetFirstPlanetConversationByPlanet(10102), nullptr);

  // Closes the ring 1, 2, 3, 1.
  table.Conversation[3].nextItem = 1;
  EXPECT_THAT(ErrorOf([&] { table.Validate(); }), HasSubstr("line 3"));
}

}  // namespace
}  // namespace tormelix
