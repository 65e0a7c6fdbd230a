/*
 * Checks which formation the profile window takes its combat from, and what a cancelled rename
 * leaves on the server. ProfileTest saves plans on the device or sends one to the server, then
 * opens the window and compares its number with the sum combatOf() makes from the same roles.
 * RenameTest cancels the window and reads the server's save.
 */
#include "screens/social/personal_windows.h"

#include "account/account.h"
#include "content/messages/tian_ti.h"
#include "net/network.h"
#include "player/role.h"
#include "screens/battle/setup/team_panel.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

constexpr int kCaptain = 1101, kSoldier = 2101, kSniper = 1102, kMedic = 2110, kBug = 3101, kNotOwned = 1301;
constexpr std::string_view kCombat = "ui_main_my_info:panel.text_c.combat";

class ProfileTest : public LoggedInTest {
 protected:
  ProfileTest() {
    LogIn([](UserSaveData& save) {
      save.Level = 20;  // The ladder is open.
      // kNotOwned is not put in the save, so a plan can name a hero the player lacks.
      for (const int typeId : {kSniper, kMedic, kBug}) {
        save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId, .Level = 10, .Star = 2};
      }
    });
  }

  static int64_t combatOf(std::initializer_list<int> typeIds) {
    int64_t combat = 0;
    // Each id must belong to a role the player owns, since the result of FindRole is dereferenced
    // at once.
    for (const int typeId : typeIds) combat += USER::GetPlayer().FindRole(typeId)->GetCombat();
    return combat;
  }

  std::string shownCombat() {
    // Each call makes a new window, so the number is read after the plans were saved.
    USER_INFO_WINDOW::Create()->Open();
    Wait("ui_main_my_info:panel.btn_close");
    Settle();
    std::string shown = TextOf(kCombat);
    Tap("ui_main_my_info:panel.btn_close");
    WaitGone("ui_main_my_info:");
    return shown;
  }
};

TEST_F(ProfileTest, WithoutADefenceOnTheServerTheCombatIsThatOfTheFormationSavedOnTheDevice) {
  EXPECT_EQ(shownCombat(), "0");

  // An empty defence plan gives way to the campaign's formation.
  ACCOUNT::SetBattleArrayMap({{1, {}}}, "tianti_guard");
  ACCOUNT::SetBattleArrayMap({{1, {.RoleIdMap = {{2, kBug}}}}}, TEAM_PANEL::kCampaignTag);
  EXPECT_EQ(shownCombat(), std::to_string(combatOf({kBug})));

  // A defence plan with heroes comes first; a star skill counts 100 a grade, a hero not owned nothing.
  ACCOUNT::SetBattleArrayMap(
      {{1, {.RoleIdMap = {{1, kSniper}, {3, kMedic}, {5, kNotOwned}}, .StarSkillMap = {{1, {51001, 3}}}}}},
      "tianti_guard");
  EXPECT_EQ(shownCombat(), std::to_string(combatOf({kSniper, kMedic}) + 300));
}

TEST_F(ProfileTest, TheDefenceKeptByTheServerOutweighsTheDevicesPlans) {
  ACCOUNT::SetBattleArrayMap({{1, {.RoleIdMap = {{1, kSniper}}}}}, "tianti_guard");
  bool kept = false;
  NETWORK::Send(msg::tian_ti::SetTroop{.battleArray = {.RoleIdMap = {{3, kCaptain}, {2, kSoldier}}}},
                [&](const msg::tian_ti::SetTroop::Reply& reply) { kept = reply.ok; });
  // The reply arrives later, so the window opens only once the server has confirmed. The device's
  // plan names another hero, so the sum tells which source was used.
  WaitUntil([&] { return kept; }, "the defence kept");
  EXPECT_EQ(shownCombat(), std::to_string(combatOf({kCaptain, kSoldier})));
}

class RenameTest : public LoggedInTest {};

TEST_F(RenameTest, ACancelDuringTheForcedGuideCountsAsItsRename) {
  LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "Rename"; });
  CHANGE_USER_NAME_WINDOW::Create()->Open();
  Wait("ui_main_change_name:panel.btn_cancel");
  Settle();
  const std::string proposed = TextOf("ui_main_change_name:panel.img_name.input_name");
  EXPECT_FALSE(proposed.empty());
  Tap("ui_main_change_name:panel.btn_cancel");
  WaitGone("ui_main_change_name:");
  Settle();
  // On the server the cancelled rename must stand as done and no longer as the current event,
  // while the proposed name is not taken.
  GetServer().EditPlayer("captain", [&](server::Context& context) {
    EXPECT_TRUE(context.save.NewbieEventList["Rename"]);
    EXPECT_NE(context.save.CurrentNewbieEvent, "Rename");
    EXPECT_NE(context.save.NickName, proposed);
  });
}

}  // namespace
}  // namespace tormelix
