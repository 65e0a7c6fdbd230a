/*
 * Sends developer and GM requests through the shared fixture's Serve and compares the replies with
 * the player's save, which lives on between requests of one test. The player's GM right, level,
 * save and table hook are set directly, then each request is judged by its ok flag and by what it
 * wrote. Cases come in pairs around a limit, one accepted and one just past it, so the order of
 * the level and right assignments decides which answer is due.
 */
#include "content/messages/developer.h"
#include "content/messages/gm.h"
#include "content/rules/campaign.h"
#include "content/tables/growth.h"
#include "content/tables/item_table.h"
#include "content/tables/role_table.h"

#include "handler_test.h"

namespace tormelix::server {
namespace {

using namespace msg::developer;

using DeveloperTest = HandlerTest;

TEST_F(DeveloperTest, OnlyTheGmRightFinishesTheGuideOrReloadsTheTables) {
  player.save.CurrentNewbieEvent = "FirstBattle";
  // Stands in for the real table reload; the reply's updateList must carry exactly what this hook
  // returns.
  player.reimportTables = [] { return std::vector<std::string>{"autocode/item"}; };
  EXPECT_FALSE(Serve(IgnoreNewbie{}).ok);
  EXPECT_FALSE(Serve(ReImportAll{}).ok);
  // A refused request must leave the save as it was, so the event is read again before the right
  // is granted.
  EXPECT_EQ(player.save.CurrentNewbieEvent, "FirstBattle");

  player.gmRight = true;
  EXPECT_TRUE(Serve(IgnoreNewbie{}).ok);
  EXPECT_EQ(player.save.CurrentNewbieEvent, "");
  const ReImportAll::Reply reload = Serve(ReImportAll{});
  EXPECT_TRUE(reload.ok);
  EXPECT_EQ(reload.updateList, std::vector<std::string>{"autocode/item"});
}

TEST_F(DeveloperTest, GmActionsChangeOnlyWhatTheTablesKnow) {
  using namespace msg::gm;
  EXPECT_FALSE(Serve(AddItem{.itemTypeId = 103, .count = 5}).ok);  // No right yet.
  player.gmRight = true;
  // Reads the save anew on each call, so the amount before and after the requests can be compared.
  const auto gas = [&] { return player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS]; };
  const int64_t before = gas();
  EXPECT_TRUE(Serve(AddPropValue{.name = "Gold", .amount = 500}).ok);
  EXPECT_TRUE(Serve(AddPropValue{.name = "1", .amount = 20}).ok);
  // 500 under the name "Gold" and 20 under the name "1" both land in gas, hence 520.
  EXPECT_EQ(gas(), before + 520);
  EXPECT_FALSE(Serve(AddPropValue{.name = "Nothing", .amount = 1}).ok);
  EXPECT_FALSE(Serve(AddItem{.itemTypeId = 999999, .count = 1}).ok);
  EXPECT_FALSE(Serve(AddItem{.itemTypeId = 103, .count = 0}).ok);
  EXPECT_FALSE(Serve(AddRoleInfo{.roleId = 424242}).ok);
  EXPECT_TRUE(Serve(AddRoleInfo{.roleId = 2102}).ok);
  EXPECT_TRUE(player.save.Role.contains(2102));
  // Refused although the player holds the right by now.
  EXPECT_FALSE(Serve(DoString{.code = "return 1"}).ok);
}

TEST_F(DeveloperTest, GmActionsSetAHerosRanksWithinTheirLimits) {
  using namespace msg::gm;
  // A reference into the save, so the later checks on hero see what the requests wrote to this
  // entry.
  RoleSaveData& hero = player.save.Role.at(1101);
  EXPECT_FALSE(Serve(SetRoleQuality{.roleId = 1101, .quality = 3}).ok);  // No right yet.
  player.gmRight = true;
  // The player's level caps both the hero's grade and its skill grades: 20 passes below and 21
  // fails.
  player.save.Level = 20;
  const auto check = [&](const char* what, bool ok, bool served) { EXPECT_EQ(served, ok) << what; };
  // The tops are the ones that the hero window draws.
  check("top quality", true, Serve(SetRoleQuality{.roleId = 1101, .quality = ROLE_QUALITY_MAX}).ok);
  check("above it", false, Serve(SetRoleQuality{.roleId = 1101, .quality = ROLE_QUALITY_MAX + 1}).ok);
  check("quality 0", false, Serve(SetRoleQuality{.roleId = 1101, .quality = 0}).ok);
  check("unowned hero", false, Serve(SetRoleQuality{.roleId = 424242, .quality = 2}).ok);
  check("top star", true, Serve(SetRoleStar{.roleId = 1101, .starLevel = ROLE_STAR_MAX}).ok);
  check("above it", false, Serve(SetRoleStar{.roleId = 1101, .starLevel = ROLE_STAR_MAX + 1}).ok);
  check("grade at the player's level", true, Serve(SetRoleGrade{.roleId = 1101, .grade = 20}).ok);
  check("grade above it", false, Serve(SetRoleGrade{.roleId = 1101, .grade = 21}).ok);
  // Read after the refused requests too, so a grade of 21 or a quality or star above its top would
  // show up here.
  EXPECT_EQ(std::tuple(hero.Level, hero.Star, hero.Quality), std::tuple(20, ROLE_STAR_MAX, ROLE_QUALITY_MAX));

  // Taken from the role table so that the skill surely belongs to hero 1101; its SkillList must
  // not be empty.
  const int skill = tables.Get<RoleTable>().Role.At(1101).SkillList.front();
  const SetRoleNpcSkill::Reply set = Serve(SetRoleNpcSkill{.roleId = 1101, .skillId = skill, .grade = 7});
  EXPECT_TRUE(set.ok);
  EXPECT_EQ(set.skillId, skill);
  EXPECT_EQ(hero.SkillGrades.at(skill), 7);
  // Grade 2 is within the level, which leaves the foreign skill as the ground for refusal.
  check("a skill the hero lacks", false, Serve(SetRoleNpcSkill{.roleId = 1101, .skillId = 1, .grade = 2}).ok);
  check("skill above the level", false, Serve(SetRoleNpcSkill{.roleId = 1101, .skillId = skill, .grade = 21}).ok);
}

TEST_F(DeveloperTest, GmActionsGiveEquipmentStarSkillsAndAChartWin) {
  using namespace msg::gm;
  player.gmRight = true;
  // A hero's equipment of its first quality, which a player of the top level may use.
  const auto& [quality, slots] = *tables.Get<RoleTable>().Role.At(1101).EquipmentInfo.begin();
  const auto& items = tables.Get<ItemTable>().Item;
  // The set needs the highest UseLevel among its items: levels 5, 12 and 8 would give 12, so level
  // 11 gets levelError and level 12 succeeds.
  int highest = 1;
  for (const auto& [slot, itemTypeId] : slots) highest = std::max(highest, items.At(itemTypeId).UseLevel);
  player.save.Level = highest - 1;
  // When no item asks for more than level 1 there is no lower player level to try.
  if (highest > 1) {
    EXPECT_TRUE(Serve(AddRoleItems{.roleId = 1101, .grade = quality}).levelError);
  }
  player.save.Level = highest;
  const ItemCounts before = player.save.Bag();
  EXPECT_TRUE(Serve(AddRoleItems{.roleId = 1101, .grade = quality}).ok);
  // An item that the bag lacked before counts as zero, so it must now be there once; otherwise its
  // count grows by one.
  EXPECT_EQ(player.save.Bag().at(slots.begin()->second),
            before.contains(slots.begin()->second) ? before.at(slots.begin()->second) + 1 : 1);
  EXPECT_FALSE(Serve(AddRoleItems{.roleId = 1101, .grade = 99}).ok);

  // Level 10 is the cap for star skills: grade 11 is refused below, and raising all of them stops
  // at 10.
  player.save.Level = 10;
  player.save.StarSkillGrades = {{51001, 1}, {51002, 3}};
  EXPECT_FALSE(Serve(SetStarSkill{.starSkillId = 51003, .grade = 2}).ok);  // Not owned.
  EXPECT_FALSE(Serve(SetStarSkill{.starSkillId = 51001, .grade = 11}).ok);
  const SetStarSkill::Reply one = Serve(SetStarSkill{.starSkillId = 51001, .grade = 4});
  EXPECT_TRUE(one.ok && !one.all && one.starSkillGrade == 4);
  // Id 0 addresses every owned star skill and needs no grade: 51001 goes from 4 to 10 and 51002
  // from 3 to 10.
  EXPECT_TRUE(Serve(SetStarSkill{.starSkillId = 0}).all);
  EXPECT_EQ(player.save.StarSkillGrades, (std::map<int, int>{{51001, 10}, {51002, 10}}));

  // Kept as a number before the win, so the last check looks at the same planet even if the win
  // moves Progress on.
  const int first = player.save.Chart().Normal.Progress;
  // The same planet is accepted below under "Normal", so here the tag alone makes the difference.
  EXPECT_FALSE(Serve(MakeChartWin{.planetId = first, .tag = "Hard"}).ok);
  EXPECT_FALSE(Serve(MakeChartWin{.planetId = first + 50, .tag = "Normal"}).ok);  // Not open yet.
  const MakeChartWin::Reply won = Serve(MakeChartWin{.planetId = first, .tag = "Normal"});
  EXPECT_TRUE(won.ok && won.taskSaveData);
  EXPECT_EQ(StarsOf(player.save.Chart().Normal, first), kFullPlanetStars);
}

}  // namespace
}  // namespace tormelix::server
