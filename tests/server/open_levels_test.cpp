// Each mode opens at one level: the rows from which the client enters it show that level, and the server lets a
// player in from that level and not below it.
#include <gtest/gtest.h>

#include "content/messages/blackhole.h"
#include "content/messages/colony.h"
#include "content/messages/dipper.h"
#include "content/messages/lost_ruins.h"
#include "content/messages/tian_ti.h"
#include "content/messages/zodiac.h"
#include "content/rules/open_levels.h"
#include "content/tables/strengthen_table.h"
#include "content/tables/universe_table.h"
#include "server/world_test.h"

namespace tormelix::server {
namespace {

class OpenLevelsTest : public PlayersTest {
 protected:
  // The levels at which the client's rows of every list open the feature: the star map, the directory, the airship
  // and the get-stronger shortcuts.
  std::set<int> clientLevels(std::string_view feature) const {
    const UniverseTable& universe = tables->Get<UniverseTable>();
    std::set<int> levels;
    const auto add = [&](const auto& sheet) {
      for (const auto& [id, row] : sheet) {
        if (row.DoTouch == feature) levels.insert(row.LevelRequirement);
      }
    };
    add(universe.Planet);
    add(universe.GameplayOverview);
    add(universe.MainAirship);
    add(tables->Get<StrengthenTable>().Item);
    return levels;
  }
};

TEST_F(OpenLevelsTest, TheClientShowsAndTheServerKeepsEachModesOpeningLevel) {
  const struct {
    std::string_view feature;
    std::function<bool(Player&)> entered;
  } modes[] = {
      {OPEN_LEVELS::kLadder, [this](Player& player) { return Serve(player, msg::tian_ti::RequestRankInfo{}).ok; }},
      {OPEN_LEVELS::kColony, [this](Player& player) { return !RefusalOf(player, msg::colony::InitColonyData{}); }},
      {OPEN_LEVELS::kZodiac,
       [this](Player& player) { return !RefusalOf(player, msg::zodiac::GetZodiacPanelUserData{}); }},
      {OPEN_LEVELS::kBlackHole,
       [this](Player& player) {
         return !RefusalOf(player, msg::blackhole::SendRiftData{1, 1, 10});
       }},
      {OPEN_LEVELS::kDipper, [this](Player& player) { return !RefusalOf(player, msg::dipper::RequestInitData{}); }},
      {OPEN_LEVELS::kLostRuins,
       [this](Player& player) { return !RefusalOf(player, msg::lost_ruins::RequestLostRuinsData{1}); }},
  };
  for (const auto& [feature, entered] : modes) {
    SCOPED_TRACE(feature);
    const int level = OPEN_LEVELS::Of(*tables, feature);
    EXPECT_GT(level, 1);
    EXPECT_EQ(clientLevels(feature), std::set{level});
    Player below = NewPlayer(level - 1);
    EXPECT_FALSE(entered(below));
    Player at = NewPlayer(level);
    EXPECT_TRUE(entered(at));
  }
  EXPECT_THROW(OPEN_LEVELS::Of(*tables, "NOWHERE"), Error);
}

}  // namespace
}  // namespace tormelix::server
