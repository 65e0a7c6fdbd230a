/*
 * Checks the hero statistics window at two levels: the texts of a single row, computed without a
 * window, and the opened window compared with the unit it shows. The window tests take their
 * expectations from the same role and ZHENLIE queries that describe the unit, so apart from the
 * chosen units no attribute or formation is fixed here. Both open the window through the fixture,
 * once for the logged-in player's captain and once for an NPC made without a login.
 */
#include <gmock/gmock.h>

#include "battle/fight/zhenlie.h"
#include "engine/widgets/scroll_view.h"
#include "hero_test.h"
#include "player/npc.h"
#include "screens/hero/role_stat_window.h"

namespace tormelix {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(StatRowTextsTest, RoundsScalesAndSignsTheOwnValueAndTheEquipmentsShare) {
  using HERO_ROLE_INFO_TAB_WIDGET::StatRowTexts;
  // A percent row is scaled by 100 before rounding: 0.125 gives "12.5", and the gain of 0.05 gives
  // "+5".
  const StatsViewRow percent{.Key = Attribute::CriticalRate, .Name = "暴击", .Precision = 1, .Percent = true};
  const StatsViewRow plain{.Key = Attribute::Attack, .Name = "攻击"};
  const StatsViewRow hidden{.Key = Attribute::CriticalRate, .Name = "暴击", .Condition = true};
  struct Case {
    const StatsViewRow& row;
    // The second number is the total with equipment, not the equipment's share; 300 and 290
    // therefore give "-10".
    double own, withEquipment;
    std::string value;
    std::optional<std::string> added;
  };
  // Whether there is a share is decided before rounding: equal values give none, while 10 against
  // 10.001 still gives "+0".
  for (const Case& c : {Case{percent, 0.125, 0.175, "12.5", "+5"},
                        Case{plain, 1234.567, 1234.567, "1234.57", std::nullopt}, Case{plain, 300, 290, "300", "-10"},
                        Case{plain, 10, 10.001, "10", "+0"}, Case{hidden, 0, 0.02, "0", "+0.02"}}) {
    const auto texts = StatRowTexts(c.row, c.own, c.withEquipment);
    // An assertion that ends the test, because the lines below dereference the optional.
    ASSERT_TRUE(texts) << c.value;
    EXPECT_EQ(texts->name, c.row.Name + ":");
    EXPECT_EQ(texts->value, c.value);
    EXPECT_EQ(texts->added, c.added) << c.value;
  }
  EXPECT_FALSE(StatRowTexts(hidden, 0, 0)) << "a row that hides itself when the unit lacks it";
}

class StatsWindowTest : public HeroTest {
 protected:
  // The close button shows that the panel is up; the further 20 frames let it settle before
  // anything is measured.
  std::shared_ptr<ROLE_STAT_WINDOW::clsRoleStatWindow> open(std::shared_ptr<ROLE::clsRole> unit) {
    auto window = ROLE_STAT_WINDOW::Open(std::move(unit));
    Wait("ui_hero_stats_panel:panel.btn_close");
    Frames(20);
    return window;
  }
  engine::ScrollView& list(const ROLE_STAT_WINDOW::clsRoleStatWindow& window, std::string_view path) {
    return window.Child<engine::ScrollView>(path);
  }
};

TEST_F(StatsWindowTest, ListsTheHerosAttributesUnderItsDescriptionAndTheFormationsItTakesPartIn) {
  LogIn();
  const auto window = open(Hero());
  const auto& stats = list(*window, "panel.scrollview_stats");
  const auto& rows = stats.GetContent().GetChildren();
  const ROLE::clsRole& captain = *Hero();
  // Repeats the rule by which a row hides: a conditional row counts only if the raw value is not
  // zero or the full value differs from it, and a missing attribute reads as 0.
  const size_t shown = std::ranges::count_if(captain.GetStatsViewData(), [&captain](const auto& entry) {
    const StatsViewRow& row = entry.second;
    return !row.Condition || captain.GetRawAttr(row.Key).value_or(0) != 0 ||
           captain.GetAttr(row.Key).value_or(0) != captain.GetRawAttr(row.Key).value_or(0);
  });
  EXPECT_EQ(rows.size(), shown + 2) << "the description, the heading, then a row for each attribute it shows";
  // Without a hidden row the count above would hold even if nothing were ever hidden.
  EXPECT_LT(shown, captain.GetStatsViewData().size()) << "the captain lacks some attributes that hide themselves";
  EXPECT_THAT(TextOf("ui_hero_stats_panel:panel.scrollview_stats"), HasSubstr(captain.GetConfig().Desc));
  double height = 0;
  for (const auto& row : rows) height += row->GetSize().height;
  // The content is never shorter than the view itself, so rows that add up to less than the view's
  // height still give the view's height.
  EXPECT_DOUBLE_EQ(stats.GetContentSize().height, std::max(height, stats.GetSize().height));

  // Its formations in level order, each named with the condition it asks for.
  std::vector<int> formations = ZHENLIE::GetZhenLieIdList(kCaptain);
  // The rows are compared by position below, so this order must be the one the window uses.
  std::ranges::sort(formations, ZHENLIE::CompareAsc);
  const auto& listed = list(*window, "panel.scrollview_zhenlie").GetContent().GetChildren();
  ASSERT_EQ(listed.size(), formations.size());
  ASSERT_FALSE(formations.empty());
  for (size_t i = 0; i < formations.size(); ++i) {
    // Rows are addressed from 1, so formations[0] is looked up at @1.
    const std::string texts = TextOf(fmt::format("ui_hero_zhenlie_info@{}:", i + 1));
    EXPECT_THAT(texts, HasSubstr(ZHENLIE::GetDetailInfoByType(formations[i])->Name));
    EXPECT_THAT(texts, HasSubstr(ZHENLIE::GetTextCondition(formations[i])));
    EXPECT_THAT(texts, Not(HasSubstr("${"))) << "the progress marks are gone";
  }
  Shot("hero_stats_window.png");

  Tap("ui_hero_stats_panel:panel.btn_close");
  WaitGone("ui_hero_stats_panel:");
}

TEST_F(StatsWindowTest, AnEnemyUnitInNoFormationShowsItsAttributesAndNoFormation) {
  const std::shared_ptr<ROLE::clsRole> enemy = NPC::Create(210110);
  // Guards the choice of unit: if the data gave it a formation, an empty list would no longer be
  // the right expectation.
  ASSERT_TRUE(ZHENLIE::GetZhenLieIdList(enemy->GetTypeId()).empty());
  const auto window = open(enemy);
  const auto& formations = list(*window, "panel.scrollview_zhenlie");
  EXPECT_TRUE(formations.GetContent().GetChildren().empty());
  EXPECT_FALSE(list(*window, "panel.scrollview_stats").GetContent().GetChildren().empty());
}

}  // namespace
}  // namespace tormelix
