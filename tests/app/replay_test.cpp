/*
 * Plays one battle twice, once with frames run and drawn in between and once simulated alone, and
 * expects equal outcomes.
 */
#include "battle/fight/troop.h"
#include "battle/simulation.h"
#include "support/screen_test.h"

namespace tormelix {
namespace {

using DrawnReplayTest = ScreenTest;

TEST_F(DrawnReplayTest, NeitherDrawingNorTheScreensChangeABattle) {
  const auto attackers = [] { return TROOP::CreateByTeamIds({"1001"}, {}, 1); };
  const auto defenders = [] { return TROOP::CreateByTeamIds({"pt_101010"}); };

  TroopRef attackTroop = attackers();
  const BATTLE::Outcome drawn = BATTLE::PlayOut(*BATTLE::CreateSkirmish(attackTroop, defenders(), 3), [&] {
    Frames(1);
    Draw();
  });

  // Both sides are built anew, so that the second battle does not start with troops that have
  // already fought.
  attackTroop = attackers();
  EXPECT_EQ(BATTLE::Simulate(attackTroop, defenders(), 3, BATTLE::BATTLE_CONFIG_DEV).ToString(), drawn.ToString());
}

}  // namespace
}  // namespace tormelix
