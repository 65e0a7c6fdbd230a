// A newcomer's first session, with nothing but touches and what the game gives.
#include "drive/target.h"
#include "player/item.h"
#include "screens/campaign/campaign_test.h"

namespace tormelix {
namespace {

// Plays a fresh account from registration through the first nebula, improves its stars, claims the
// reward, sweeps once and buys energy, then restarts and compares what was kept. The fixture
// counts the filled cells of the fleet, so each fight can add the marines that new levels allow.
// The steps build on one another: the claim needs full stars, and the sweep needs a fully starred
// planet and a card.
constexpr int kNebula = 101, kFirstPlanet = 10101;
constexpr std::string_view kStars = "ui_paotu_constellation:reward_panel.stats";

class FirstNebulaTest : public CampaignTest {
 protected:
  static int starsOf(int planetId) { return StarsOf(CHART_TASK::GetTask()->GetUserData().Normal, planetId); }

  void travelTo(std::string_view body) {
    // Finds where the body stands on the screen now and taps that point; value() throws if the
    // target has no place.
    const engine::Vec2 place = drive::Target(fmt::format("universe:root.{}", body)).Place(GetDirector()).value();
    Tap(fmt::format("{:.0f},{:.0f}", place.x, place.y));
    Frames(120);
    // The base star opens the summon camp.
    if (IsShown("ui_summon_camp:")) Tap("ui_summon_camp:btn_close");
  }

  void openNebula() {
    Tap(NebulaButton(kNebula));
    Frames(15);
  }

  // Each new level opens cells, which more marines fill. Their card is the next after those on the grid, where the
  // captain and the bike take two cells each.
  void reinforce() {
    Tap("fight_ui_arrange:set_bg.fighter_slider.btn_ren");
    Frames(5);
    // With 6 cells filled and a capacity of 8, this taps cards @5 and @6 and leaves cells_ at 8.
    // If the level has not risen, nothing is tapped.
    for (; cells_ < USER::GetPlayer().GetAttr(&LevelRow::Capacity); ++cells_) {
      Tap(fmt::format("soldier_info_panel@{}:btn_hero", cells_ - 1));
    }
  }

  void fight(int planetId) {
    Tap(PlanetButton(planetId));
    Tap(kAttack);
    if (cells_ == 0) {
      Play("steps deploy_first_fleet");
      // The played steps are taken to fill the fleet, so the reinforce() that follows finds no
      // free cell.
      cells_ = USER::GetPlayer().GetAttr(&LevelRow::Capacity);
    }
    reinforce();
    Tap(kConfirmTeam);
    FightUntil();
    CloseResults();
  }

  void buyEnergy() {
    Tap("ui_main:money_panel.btn_dongli.btn_add");
    Tap("ui_main_buy_energy:panel.btn_ok");
    Settle();
  }

 private:
  int cells_ = 0;
};

TEST_F(FirstNebulaTest, IsWonSweptAndRewardedAndAllOfItOutlastsARestart) {
  Relaunch();
  Play("steps register");
  for (const auto body : {"nebular_2.star", "nebular_1.star", "nebular_1.planet_1"}) travelTo(body);
  openNebula();
  const std::vector<int> planets = GImport<ChartTable>().PlanetsOf(kNebula);
  for (const int planetId : planets) {
    fight(planetId);
    ASSERT_GT(starsOf(planetId), 0) << planetId;
  }
  // The fleet has grown since, and may now do better.
  for (const int planetId : planets) {
    for (int attempt = 0; attempt < 3 && starsOf(planetId) < kFullPlanetStars; ++attempt) fight(planetId);
  }
  // The nebula has nine planets, 10101 to 10109, at three stars each.
  Expect(kStars, "27/27");
  Tap("ui_paotu_constellation:reward_panel.get_reward");
  Expect(kTip, "恭喜您获得5个科技点数！");

  const int cards = ITEM::GetAmountByTypeId(kSweepCardItemId);
  Tap(PlanetButton(kFirstPlanet));
  Tap(kSweepOnce);
  Tap("ui_paotu_sweep_result:panel.btn_close");
  Frames(30);
  if (IsShown("ui_hero_char_upgrade:")) Tap("ui_hero_char_upgrade:panel.btn_close");
  Tap("ui_fight_info_pve:panel.btn_close");
  CloseResults();
  Tap("ui_paotu_constellation:btn_close");
  Tap("ui_paotu_panel:btn_close");
  const int energy = USER::GetPlayer().GetEnergy();
  buyEnergy();
  // A copy and not a reference, because the restart replaces the player it is compared with.
  const UserSaveData before = USER::GetPlayer().GetSaveData();
  EXPECT_EQ(before.Energy, energy + USER::GetBuyEnergyInfo(1)->Energy);
  EXPECT_GE(before.Level, 5);

  Relaunch();
  Play("steps sign_in");
  const UserSaveData& after = USER::GetPlayer().GetSaveData();
  EXPECT_EQ(std::tie(after.Level, after.Exp, after.Energy, after.TechPoint, after.ResourceMap),
            std::tie(before.Level, before.Exp, before.Energy, before.TechPoint, before.ResourceMap));
  EXPECT_EQ(after.Bag(), before.Bag());
  EXPECT_EQ(ITEM::GetAmountByTypeId(kSweepCardItemId), cards - 1);
  EXPECT_EQ(Progress(), 10201);
  Tap("ui_main_task:btn_goto");
  openNebula();
  // The reward was claimed before the restart, so its panel must not come back.
  EXPECT_FALSE(IsShown(kStars));
}

}  // namespace
}  // namespace tormelix
