/*
 * Opens the windows that describe a line-up before or during a battle, and checks what they list
 * and which taps they pass to their callbacks. One small team, built afresh on request, serves in
 * several tests as enemy or rival, so the same formations turn up in more than one expectation.
 * Two of the tests also check that showing strangers leaves the player's own heroes as they were,
 * even where ids coincide.
 */
#include <gmock/gmock.h>

#include "battle/fight/troop.h"
#include "battle/simulation.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "engine/director.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/battle/info/colony_enemy_info.h"
#include "screens/battle/info/pve_enemy_info_window.h"
#include "screens/battle/info/tianti_enemy_info.h"
#include "screens/battle/info/tianti_rival.h"
#include "screens/battle/info/zhenlie_view_window.h"
#include "screens/battle/info/zhenlie_window.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using testing::StartsWith;

constexpr int kHero = 1101, kSoldier = 2101, kMedic = 2110;
constexpr int kBattle = 301010;
// Keyed by cell. Two soldiers of one type are one short of the formation that asks for three,
// while the team meets the conditions of two others.
const std::map<int, int> kTeam{{2, kSoldier}, {3, kSoldier}, {8, kHero}, {28, kMedic}};

class TeamInfoWindowTest : public LoggedInTest {
 protected:
  TeamInfoWindowTest() { LogIn(); }

  // Makes a separate role for each cell on each call, so the two sides of a battle never share
  // one.
  static RoleMap team() {
    RoleMap roles;
    for (const auto& [index, typeId] : kTeam) roles[index] = MakeBattleRole(GetTables(), typeId, 30);
    return roles;
  }
};

TEST_F(TeamInfoWindowTest, AStageFollowsItsTicketsAndPassesOnEveryTap) {
  const auto on = [](std::string_view path) { return fmt::format("ui_fight_info_pve:panel.info_pve_panel.{}", path); };
  std::string heard;
  HOOK::AddOnceStepHook(GUIDE_STEP::StartFB_4, "test", [&] { heard += "opened "; });
  const auto window = PVE_ENEMY_INFO_WINDOW::CreateByBattleId(
      kBattle, {.LeftCnt = 5, .Energy = 6, .Stars = 2, .RewardId = "normal_3_1.30101"});
  window->SetMopUpOnceCb([&] { heard += "once "; });
  window->SetAttackCb([&](auto& self) {
    // The callback closes the very window that is calling it; the test's own pointer keeps that
    // window alive meanwhile.
    self.Close();
    heard += "attack";
  });
  window->Open();
  Expect("ui_fight_info_pve:panel.title", "未知之境");
  Expect(on("sweep_panel.btn_sweep_rep"), "扫荡5次");
  Frames(30);
  EXPECT_FALSE(IsShown("ui_fight_info_pve:panel.star_panel.star3"));
  EXPECT_TRUE(window->Child("panel.info_pve_panel.sweep_panel.btn_sweep_once").IsDimmed());
  // Two stars leave this button dimmed, yet the tap still reaches the callback and gives the only
  // "once". The other button has no callback set, and its tap passes without effect.
  Tap(on("sweep_panel.btn_sweep_once"));
  Tap(on("sweep_panel.btn_sweep_rep"));

  window->UpdateStars(3);
  for (const int tickets : {0, 4, 3}) {
    ITEM::Update({{kSweepCardItemId, tickets}});
    Expect(on("sweep_panel.tickets.value"), std::to_string(tickets));
  }
  Shot("stage_info.png");

  window->UsedForTrial();
  EXPECT_FALSE(IsShown(on("sweep_panel.btn_sweep_once")));
  Tap(on("btn_fight"));
  EXPECT_EQ(heard, "opened once attack");
}

TEST_F(TeamInfoWindowTest, FormationsAreListedActiveFirstAndExplainThemselvesWhileHeld) {
  const auto window = ZHENLIE_WINDOW::Create(team());
  window->Open();
  const std::string list = "ui_fight_info_zhenlie:panel.info_zhenlie_panel.zhenlie_list";
  Frames(2);
  // The first two are active for this team; the third, held below, is the first that still lacks a
  // unit.
  EXPECT_THAT(TextOf(list), StartsWith("枪炮玫瑰|小奶妈|先遣队|小兵团"));

  const size_t objects = CountObjects();
  const engine::Node& third = *window->Child("panel.info_zhenlie_panel.zhenlie_list").GetChildren().at(2);
  GetDirector().GetInput().TouchBegan(third.GetWorldBounds().Center());
  Expect("ui_fight_zhenlie_desc:condition", "机枪兵×3(2/3)");
  EXPECT_EQ(CountObjects(), objects + 3) << "the description, and a light on each soldier";
  Shot("formation_bonuses.png");
  GetDirector().GetInput().TouchCancelled();
  EXPECT_EQ(CountObjects(), objects);

  Tap("5,5");
  Frames(1);
  EXPECT_TRUE(window->IsReleased());
}

TEST_F(TeamInfoWindowTest, AColonyDefenderLeavesThePlayersHeroesAlone) {
  using COLONY_ENEMY_INFO::clsColonyEnemyInfoWindow;
  const auto ownHero = USER::GetPlayer().FindRole(kHero);
  COLONY_ENEMY_INFO::UserDefender user{"猎户座的风", 32, 3, {kTeam, {{1, {51001, 3}}, {2, {51002, 5}}}}, {}};
  // 800 is 100 for each level of the two star skills, 3 + 5. The units are added by cell, so the
  // soldier's single record counts twice.
  int64_t combat = 800;
  for (const auto& [index, typeId] : kTeam) {
    // The player's own hero's id is put on the defender's records, so a lookup by id could confuse
    // the two. The checks below want the same role object as before, still at level 1.
    user.RoleDataMap[typeId] = {.SId = ownHero->GetSId(), .TypeId = typeId, .Level = 30, .Star = 3, .Quality = 4};
    combat += MakeBattleRole(GetTables(), user.RoleDataMap[typeId])->combat;
  }
  int fights = 0;
  WINDOW_BASE::Create<clsColonyEnemyInfoWindow>()->OpenAsUserEnemy(user, [&] { ++fights; });
  Expect("ui_fight_info_colony:panel.info_colony_panel.combat.value", std::to_string(combat));
  EXPECT_EQ(TextOf("ui_fight_info_colony:panel.info_colony_panel.zhenlie_list"), "枪炮玫瑰|小奶妈");
  Shot("colony_info.png");
  Tap("ui_fight_info_colony:panel.info_colony_panel.btn_fight");
  Tap("ui_fight_info_colony:panel.btn_close");
  EXPECT_EQ(fights, 1);
  EXPECT_EQ(USER::GetPlayer().FindRole(kHero), ownHero);
  EXPECT_EQ(ownHero->GetLevel(), 1);

  // This way in takes no unit records: the floors come from the battle's id, and an empty callback
  // is accepted.
  WINDOW_BASE::Create<clsColonyEnemyInfoWindow>()->OpenAsNPCEnemy({.Name = "虫群哨站", .BattleId = kBattle}, {});
  Expect("ui_fight_info_colony:panel.info_colony_panel.name", "虫群哨站");
  Wait("ui_fight_info_floors:");
}

TEST_F(TeamInfoWindowTest, ALadderRivalIsChallengedOnlyWhileThatIsEnabled) {
  const auto on = [](std::string_view path) { return fmt::format("ui_fight_info_jjc:panel.info_jjc_panel.{}", path); };
  // No name is given, which brings up the text for an unknown rival.
  const auto window =
      TIANTI_ENEMY_INFO::Create({.Rank = 128, .RoleMap = team(), .WinRate = 0.625, .Grade = 30, .Combat = 15230});
  int challenges = 0;
  window->SetPkCb([&](auto&) { ++challenges; });
  window->SetSkillMap({{1, {51001, 7}}});
  window->Open();
  Expect(on("win_rate.value"), "62.5%");
  Expect(on("name"), "神秘的家伙");
  Expect(on("skill1.level"), "7");
  EXPECT_FALSE(IsShown(on("skill2.level")));
  Shot("ladder_info.png");

  Tap(on("btn_fight"));
  Settle();
  window->EnablePk(false);
  const engine::Vec2 button = window->Child("panel.info_jjc_panel.btn_fight").GetWorldBounds().Center();
  // Tapped by its point, so the touch is made even though the button is disabled.
  Tap(fmt::format("{},{}", button.x, button.y));
  EXPECT_EQ(challenges, 1);
}

TEST_F(TeamInfoWindowTest, AStoredTroopShowsOneStrangerACellAndNoneOfThePlayersHeroes) {
  TroopSaveData troop;
  troop.RoleSaveDataMap[kSoldier] = {.SId = "own-1", .TypeId = kSoldier, .Level = 12};
  troop.RoleSaveDataMap[kHero] = {.SId = "own-2", .TypeId = kHero, .Level = 40};
  troop.RoleTroopMap = {{7, kHero}, {2, kSoldier}, {3, kSoldier}, {9, 9999}};
  const size_t heroesBefore = USER::GetPlayer().GetRoleList().size();

  const RoleMap roles = TIAN_TI::createRolesBySaveData(troop);
  ASSERT_EQ(roles.size(), 3);  // A cell whose record is missing stays empty.
  // Cells 2 and 3 name the same record but must get roles of their own, or one object would stand
  // in two places.
  EXPECT_NE(roles.at(2), roles.at(3));
  EXPECT_EQ(roles.at(7)->rank.level, 40);
  EXPECT_EQ(USER::GetPlayer().GetRoleList().size(), heroesBefore);

  const auto window = TIAN_TI::showEnemyInfoWindow(nullptr, 9, roles, "星海孤狼", 0.5, 41, 8800, std::nullopt);
  Expect("ui_fight_info_jjc:panel.info_jjc_panel.name", "星海孤狼");
  Expect("ui_fight_info_jjc:panel.info_jjc_panel.rank.value", "9");
  EXPECT_EQ(window->GetRank(), 9);
}

TEST_F(TeamInfoWindowTest, TheViewInBattleListsOnlyTheFormationsThatWereHandedOut) {
  const auto troop = [] { return TROOP::Create({TEAM::Create(team())}); };
  const auto battle = BATTLE::CreateSkirmish(troop(), troop(), 1, BATTLE::BATTLE_CONFIG_CHART);
  battle->Start();
  Frames(120);
  ZHENLIE_VIEW_WINDOW::Open(*battle);
  // A second opening while the first is showing must not stack another window: one tap on close
  // leaves no instance.
  ZHENLIE_VIEW_WINDOW::Open(*battle);
  Wait("ui_fight_zhenlie_view:panel.none_enemy");
  // Both sides field the same team, yet only the player's formations are listed, each as a name
  // followed by its text.
  EXPECT_THAT(TextOf("ui_fight_zhenlie_view:panel.scrollview_own"),
              testing::MatchesRegex("枪炮玫瑰\\|[^|]*\\|小奶妈\\|[^|]*"));
  Shot("formations_in_battle.png");
  Tap("ui_fight_zhenlie_view:panel.btn_close");
  EXPECT_EQ(ZHENLIE_VIEW_WINDOW::GetInstance(), nullptr);
}

}  // namespace
}  // namespace tormelix
