/*
 * Drives the colony rules through requests, as a client would send them, and checks the replies
 * against the save that the server keeps. Most tests follow one path: InitColonyData makes the
 * record, an announced and won attack moves a planet from EnemyMap to OwnedMap, time is moved on
 * by changing `now`, and a claim or a sync settles what fell due. The players of a test share one
 * world and store, which is how one meets another's planets and defence. News comes with the sync
 * that first finds it, so the order of the Serve calls matters throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ranges>

#include "base/disk.h"
#include "base/json.h"
#include "base/package.h"
#include "content/messages/colony.h"
#include "content/messages/gm.h"
#include "content/rules/battle_report.h"
#include "content/rules/colony.h"
#include "content/tables/vip_table.h"
#include "server/colony/colony.h"
#include "server/game/global_update.h"
#include "server/game/world.h"
#include "server/modules/modules.h"
#include "server/player/lifecycle.h"
#include "server/unbelievable_reports.h"
#include "server/world_test.h"

namespace tormelix::server {
namespace {

using namespace msg::colony;

// Players of one server, whose colonies open at level 20.
class ColonyTest : public PlayersTest {
 protected:
  // Set before any player is made, so that records begin before 18:00, the day's first invasion,
  // and a sync soon after owes none.
  ColonyTest() { now = kMorning; }

  // Each test begins with no rivals and no takings on record. What a player left there would
  // otherwise change whom the next test's players meet.
  void SetUp() override {
    store->SaveRecord(ColonyRivals::kName, Value::Map());
    store->SaveRecord(ColonyTakings::kName, Value::Map());
  }

  // Hides the base's function to give it this file's usual level. Without the qualifier the call
  // would find this function again and never end.
  Player NewPlayer(int level = 20) { return PlayersTest::NewPlayer(level); }

  // Attacks and wins, as the client would.
  void Take(Player& player, int planetId) {
    // An ASSERT needs a function that returns void, and when it fails it leaves only this helper:
    // the calling test runs on and may then fail at a planet that was never taken.
    ASSERT_TRUE(Serve(player, RequestOccupyFight{planetId, Formation()}).ok);
    ASSERT_TRUE(Serve(player, OccupyPlanet{planetId, true, std::vector{1101}, std::vector<int>{}}).ownedData);
  }

  // Place to role id. The role 2101 stands in two places, so three places are filled by two
  // distinct ids, which matters where losses are counted.
  static ColonyTroopData Formation() { return {.RoleIdMap = {{3, 1101}, {2, 2101}, {4, 2101}}}; }
  const ColonyDefenderTable& Table() const { return tables->Get<ColonyDefenderTable>(); }

  // A whole number of seconds, which a double holds exactly, so the casts of `now` to int64_t in
  // the tests lose nothing.
  static constexpr double kMorning = 1.7e9 - 12 * 3600;  // A Tuesday, 10:13 in UTC.
};

// Follows a record from the refusal at level 19 through its making at 20 to the planets that level
// 30 adds.
TEST_F(ColonyTest, ANewRecordHoldsThePlanetsOfTheLevelWithTheGuidePlanetAGarrisons) {
  Player young = NewPlayer(19);
  EXPECT_TRUE(RefusalOf(young, InitColonyData{}));

  Player player = NewPlayer();
  // A copy of the reply's record, so it can be compared with the save and stays as it was when
  // later requests change the save.
  const ColonyData record = *Serve(player, InitColonyData{}).colonyData;
  EXPECT_EQ(player.save.ColonyData, record);
  EXPECT_TRUE(record.OwnedMap.empty());
  ASSERT_TRUE(record.EnemyMap.contains(kGuidePlanet));
  EXPECT_EQ(record.EnemyMap.at(kGuidePlanet).enemyType, ColonyEnemyType::ENEMY_TYPE_NPC);
  EXPECT_EQ(record.EnemyMap.at(kGuidePlanet).enemyId, kGuidePlanet);
  int rivals = 0;
  for (const auto& [planetId, enemy] : record.EnemyMap) {
    EXPECT_LE(Table().Planet.At(planetId).Grade, 20);
    if (enemy.enemyType == ColonyEnemyType::ENEMY_TYPE_NPC) continue;
    ++rivals;
    EXPECT_TRUE(enemy.name && enemy.level && enemy.gold);
    // No other player has a record of planets here, so a rival can only be one of the world's
    // crew.
    EXPECT_TRUE(world->GetCrew().Find(enemy.enemyId)) << "a commander";
  }
  // Without this, a record of garrisons alone would skip every check on rivals in the loop and
  // still pass.
  EXPECT_GE(rivals, 1);
  EXPECT_EQ(record.NextInvadeTime, clock.DayBegin(now) + 18 * 3600);

  // A level that opens more planets reports them by the next sync; the first sync of a record has no news of them.
  EXPECT_FALSE(Serve(player, SyncColonyData{}).newPlanetMap);
  // Changed straight in the save, with no request that raises a level, so the sync itself must
  // notice that more planets are open.
  player.save.Level = 30;
  const ColonySyncData sync = Serve(player, SyncColonyData{});
  ASSERT_TRUE(sync.newPlanetMap);
  for (const auto& [planetId, enemy] : *sync.newPlanetMap) {
    EXPECT_GT(Table().Planet.At(planetId).Grade, 20);
    EXPECT_EQ(player.save.ColonyData->EnemyMap.at(planetId), enemy);
  }
  EXPECT_FALSE(Serve(player, SyncColonyData{}).newPlanetMap) << "told once";
}

TEST_F(ColonyTest, OnlyTheAnnouncedAttackIsBelievedAndOnce) {
  Player player = NewPlayer();
  Serve(player, InitColonyData{});
  // Read before the first battle: the sum after the win must hold the pillage and nothing from the
  // lost or refused reports.
  const int64_t gas = player.save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS);
  EXPECT_EQ(RefusalOf(player, OccupyPlanet{kGuidePlanet, true, {}, {}}), "没有这场战斗");
  EXPECT_TRUE(RefusalOf(player, RequestOccupyFight{1040, Formation()})) << "not open at 20";
  EXPECT_EQ(RefusalOf(player, RequestOccupyFight{kGuidePlanet, {.RoleIdMap = {{3, 1102}}}}), "还没有这个兵种");

  ASSERT_TRUE(Serve(player, RequestOccupyFight{kGuidePlanet, Formation()}).ok);
  // A defeat is an accepted report, not a refusal: ok is true, but the planet stays with its
  // enemy. The attack is announced anew before the next report.
  const OccupyPlanet::Reply lost = Serve(player, OccupyPlanet{kGuidePlanet, false, {}, {}});
  EXPECT_TRUE(lost.ok && !lost.win && !lost.ownedData);
  EXPECT_TRUE(player.save.ColonyData->EnemyMap.contains(kGuidePlanet));

  ASSERT_TRUE(Serve(player, RequestOccupyFight{kGuidePlanet, Formation()}).ok);
  EXPECT_EQ(RefusalOf(player, OccupyPlanet{kGuidePlanet, true, std::nullopt, std::nullopt}), kInvalidReportText);
  // Refused reports do not use up the announced attack. The true report below succeeds without a
  // new RequestOccupyFight.
  for (const auto& [alive, dead] : kUnbelievableReports) {
    EXPECT_EQ(RefusalOf(player, OccupyPlanet{kGuidePlanet, true, alive, dead}), kInvalidReportText) << alive.size();
  }
  const OccupyPlanet::Reply won = Serve(player, OccupyPlanet{kGuidePlanet, true, std::vector{1101}, std::vector{2101}});
  ASSERT_TRUE(won.ownedData);
  EXPECT_EQ(won.ownedData->gainTime, static_cast<int64_t>(now));
  EXPECT_EQ(won.star, 2);
  // One id alive and one dead gives 1 / 2 = 0.5. The loss goes by the ids in the report, not by
  // the three places of the formation, of which 2101 fills two.
  EXPECT_DOUBLE_EQ(*won.fightLost, 0.5);
  EXPECT_EQ(player.save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS), gas + *won.pillageGold);
  EXPECT_FALSE(player.save.ColonyData->EnemyMap.contains(kGuidePlanet));
  EXPECT_TRUE(player.save.ColonyData->OwnedMap.contains(kGuidePlanet));
  EXPECT_EQ(player.save.DailyTaskOfType1Num.at("ColonyWinTimes"), 1);
  EXPECT_EQ(RefusalOf(player, OccupyPlanet{kGuidePlanet, true, {}, {}}), "没有这场战斗") << "reported once only";
}

TEST_F(ColonyTest, AClaimPaysTheServersCountInWholeTicks) {
  Player player = NewPlayer();
  Serve(player, InitColonyData{});
  Take(player, kGuidePlanet);
  const int income = Table().Planet.At(kGuidePlanet).GoldIncome;
  // Multiplied before it is divided, in whole numbers: an income of 100 gives 60000 / 3600 = 16,
  // while 600 / 3600 taken first would give 0.
  const int64_t perTick = income * 600 / 3600;
  EXPECT_EQ(Serve(player, GainReward{999999}).gainGold, 0) << "nothing made yet, whatever the client says";

  // One second short of two ticks of 600. The claim pays one and moves gainTime on by 600, not up
  // to now, which leaves 599 seconds standing.
  now += 1199;
  const int64_t gas = player.save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS);
  const GainReward::Reply claim = Serve(player, GainReward{999999});
  EXPECT_EQ(claim.gainGold, perTick) << "one whole tick";
  EXPECT_EQ(player.save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS), gas + perTick);
  // The part tick still counts toward the next.
  EXPECT_EQ(claim.ownedMap->at(kGuidePlanet).gainTime, static_cast<int64_t>(kMorning) + 600);
  // 599 + 1 = 600 completes the second tick. Had the claim set gainTime to now, this one would pay
  // nothing.
  now += 1;
  EXPECT_EQ(Serve(player, GainReward{0}).gainGold, perTick);
}

// The server pays by the client's rule: every shipped planet at every VIP level, in whole numbers.
TEST_F(ColonyTest, AClaimPaysWhatExactArithmeticGivesForEveryPlanetAndVipLevel) {
  Player player = NewPlayer(100);
  Serve(player, InitColonyData{});
  const VipTable& vip = tables->Get<VipTable>();
  const int64_t tick = Table().Config.CountTime.Value;
  for (int level = 0; level <= VIP_LAYER_NUM; ++level) {
    // Rounded, not cut off, since a rate such as 1.15 times 100 is 114.999... in a double and
    // would become 114. From here on the sum is in 64-bit whole numbers: an income of 100 at 115
    // hundredths for 600 seconds is 6900000 / 360000 = 19.
    const int64_t hundredths = std::llround(*vip.GetAttrByVipLevel(level, VIPFunc::ColonyProduceRate) * 100);
    player.save.VipLevel = level;
    for (const auto& [planetId, planet] : Table().Planet) {
      // A planet is either an enemy's or owned, so it leaves the one map before it enters the
      // other.
      player.save.ColonyData->EnemyMap.erase(planetId);
      // The whole map is replaced, so the claim covers this planet alone, with exactly one tick
      // due.
      player.save.ColonyData->OwnedMap = {{planetId, {static_cast<int64_t>(now) - tick}}};
      // Kept gas from an earlier round must not enter the sum.
      player.save.ColonyData->SaveGold = 0;
      EXPECT_EQ(Serve(player, GainReward{0}).gainGold, planet.GoldIncome * hundredths * tick / (100 * 3600))
          << "planet " << planetId << " at VIP " << level;
    }
  }
}

TEST_F(ColonyTest, InvasionsAtTheHoursTakePlanetsAndRaidTheBaseAllLoggedOnce) {
  Player player = NewPlayer(100);
  const ColonyData record = *Serve(player, InitColonyData{}).colonyData;
  // Walks the copied record, because Take removes planets from the EnemyMap in the save, and a
  // loop over that map would lose its place.
  for (const auto& [planetId, enemy] : record.EnemyMap) Take(player, planetId);
  const size_t owned = player.save.ColonyData->OwnedMap.size();
  ASSERT_GE(owned, 30u);

  // Past 22:00 both invasions have come; the day's limit holds over both.
  now = clock.DayBegin(now) + 22 * 3600 + 60;
  // One sync settles both of the day's invasions, the one at 18:00 and the one at 22:00, as
  // neither was seen when it came.
  const ColonySyncData sync = Serve(player, SyncColonyData{});
  ASSERT_TRUE(sync.newEnemyMap && sync.newInfoListMap);
  const ColonyLevelRow& limits = Table().LevelRowOf(100);
  EXPECT_LE(sync.newEnemyMap->size(), size_t(limits.DayLoseLimit));
  // Each planet lost leaves OwnedMap and appears in newEnemyMap, so the two counts must balance.
  EXPECT_EQ(player.save.ColonyData->OwnedMap.size(), owned - sync.newEnemyMap->size());
  for (const auto& [planetId, enemy] : *sync.newEnemyMap) {
    EXPECT_EQ(player.save.ColonyData->EnemyMap.at(planetId), enemy);
  }
  // One raid on the base for each invasion, apart from the planets taken. The log has the later
  // one at index 0.
  const auto& raids = sync.newInfoListMap->at(ColonyInfoType::INFO_TYPE_MAIN_ATTACK);
  ASSERT_EQ(raids.size(), 2u);
  EXPECT_GT(raids[0].takeTime, raids[1].takeTime) << "newest first";
  EXPECT_FALSE(*raids[0].win) << "a base without a defence falls";
  EXPECT_GT(raids[0].lossGold.value_or(0), 0) << "it carries off some of the kept gas";
  // The planets' unclaimed gas was kept before they fell.
  EXPECT_GT(*sync.saveGold, 0);
  // After 22:00 no invasion is left today, so the next is tomorrow's at 18:00.
  EXPECT_EQ(*sync.nextInvadeTime, clock.DayBegin(now) + kSecondsPerDay + 18 * 3600);

  // At the same instant nothing more is due: the news is gone, but the kept gas is still reported,
  // unchanged.
  const ColonySyncData again = Serve(player, SyncColonyData{});
  EXPECT_FALSE(again.newEnemyMap || again.newInfoListMap);
  EXPECT_EQ(again.saveGold, sync.saveGold);
}

// Put back by an hour or by a day and run on again, the clock brings each invasion once.
TEST_F(ColonyTest, AClockPutBackInvadesNoTimeTwice) {
  Player player = NewPlayer(100);
  const ColonyData record = *Serve(player, InitColonyData{}).colonyData;
  for (const auto& [planetId, enemy] : record.EnemyMap) Take(player, planetId);
  // A sync without a log counts as no raids. A log that lacks the raid rows would make at() throw
  // and fail the test.
  const auto raidsIn = [](const ColonySyncData& sync) {
    return sync.newInfoListMap ? sync.newInfoListMap->at(ColonyInfoType::INFO_TYPE_MAIN_ATTACK).size() : 0;
  };
  for (const double jump : {3600.0, double{kSecondsPerDay}}) {
    // 21:30 on the following day. An hour ahead is 22:30, past one invasion; a day ahead is past
    // that one and the next 18:00 as well. The sync here settles what came earlier, so the count
    // after the jump belongs to the jump alone.
    now = clock.DayBegin(now) + kSecondsPerDay + 21 * 3600 + 30 * 60;
    Serve(player, SyncColonyData{});
    now += jump;
    EXPECT_GT(raidsIn(Serve(player, SyncColonyData{})), 0u) << jump;
    now -= jump;
    EXPECT_EQ(raidsIn(Serve(player, SyncColonyData{})), 0u) << jump;
    // The second pass over the same span: the invasions already settled before the clock was put
    // back must not come again.
    now += jump;
    EXPECT_EQ(raidsIn(Serve(player, SyncColonyData{})), 0u) << jump;
  }
}

// The player owns no planet, so no gas was made or kept. The loss is then left out of the row, not
// written as zero.
TEST_F(ColonyTest, ARaidOnAnEmptyStoreNamesNoLoss) {
  Player player = NewPlayer();
  Serve(player, InitColonyData{});
  now = clock.DayBegin(now) + 22 * 3600 + 60;
  const ColonySyncData sync = Serve(player, SyncColonyData{});
  ASSERT_TRUE(sync.newInfoListMap);
  const auto& raids = sync.newInfoListMap->at(ColonyInfoType::INFO_TYPE_MAIN_ATTACK);
  // An empty list would let the loop below pass without checking a row.
  ASSERT_FALSE(raids.empty());
  for (const ColonyInfoData& raid : raids) {
    EXPECT_FALSE(*raid.win);
    EXPECT_FALSE(raid.lossGold) << "nothing was kept, so nothing was lost";
  }
}

// A raid carries off its share of the kept gas to the unit: 29 of 100 at a share of 0.29, then 20 of the 71 left.
TEST_F(ColonyTest, ARaidCarriesOffItsShareOfTheKeptGasToTheUnit) {
  Value root = JSON::Decode(*ReadFile(PackageDir() + "/" + std::string(ColonyDefenderTable::kPath) + ".json"));
  Value config = *root.Find("Config");
  config.Set("PillageRate", Value::Map{{"Value", 0.29}});
  // `config` is a copy, so the changed rate counts only once it is set back into the root.
  root.Set("Config", config);
  Table();  // A table reloads only once it is loaded.
  ASSERT_TRUE(tables->Reload(ColonyDefenderTable::kPath, JSON::Encode(root)));
  Player player = NewPlayer();
  Serve(player, InitColonyData{});
  // Possible only after InitColonyData has made the record. With no planet owned, nothing adds to
  // these 100 before the raids.
  player.save.ColonyData->SaveGold = 100;
  now = clock.DayBegin(now) + 22 * 3600 + 60;
  const ColonySyncData sync = Serve(player, SyncColonyData{});
  // Done ahead of the asserts below, any of which could leave the test early and skip it, with the
  // changed rate still loaded.
  tables->Reload(ColonyDefenderTable::kPath);
  ASSERT_TRUE(sync.newInfoListMap);
  const auto& raids = sync.newInfoListMap->at(ColonyInfoType::INFO_TYPE_MAIN_ATTACK);
  ASSERT_EQ(raids.size(), 2u);
  // The older raid is last. In a double, 100 * 0.29 is 28.999..., so plainly cutting it off would
  // give 28. The raid after it takes 20 from 71 * 0.29 = 20.59, and 100 - 29 - 20 leaves the 51
  // below.
  EXPECT_EQ(raids[1].lossGold, 29);
  EXPECT_EQ(raids[0].lossGold, 20);
  EXPECT_EQ(sync.saveGold, 51);
}

TEST_F(ColonyTest, APlayerWithADefenceHoldsAndRaidsTheOthersPlanets) {
  Player first = NewPlayer();
  Serve(first, InitColonyData{});
  EXPECT_EQ(RefusalOf(first, SetTroop{{}}), "防守阵容不能为空");
  const SetTroop::Reply set = Serve(first, SetTroop{Formation()});
  EXPECT_EQ(set.defence, Formation());
  EXPECT_EQ(first.save.ColonyData->Defence, Formation());

  // The second meets the first as a rival, with the first's troop as it stands.
  Player second = NewPlayer();
  // Built by hand to ask Colony directly, in the second player's name.
  Context context{.save = second.save,
                  .tables = *tables,
                  .clock = clock,
                  .random = random,
                  .ledgers = second.ledgers,
                  .world = world};
  Colony colony(context);
  const auto troop = colony.RivalTroop(first.save.Id);
  ASSERT_TRUE(troop && troop->defence);
  EXPECT_EQ(troop->name, first.save.NickName);
  EXPECT_EQ(troop->defence->RoleIdMap, Formation().RoleIdMap);
  // The defence as set holds only ids by place. The troop a rival meets also carries each role's
  // data, here the first player's own level for it.
  EXPECT_EQ(troop->defence->RoleDataMap.at(1101).Level, first.save.Role.at(1101).Level);
  EXPECT_FALSE(colony.RivalTroop(second.save.Id)) << "never the player itself";
}

TEST_F(ColonyTest, ADefenceFieldsOnlyTheStarSkillsThatThePlayerHasAtItsGrades) {
  constexpr int kPlanet = 1001;
  Player holder = NewPlayer();
  holder.save.StarSkillGrades = {{51001, 2}, {51002, 1}};
  // The grades were written into the save without a request, so they are stored by hand.
  Save(holder);
  Serve(holder, InitColonyData{});
  Take(holder, kPlanet);
  ColonyTroopData defence = Formation();
  defence.StarSkillIdMap = {{1, 51001}, {2, 51002}};
  ASSERT_EQ(Serve(holder, SetTroop{defence}).defence, defence);

  // In turn: a skill the player has not got, a place past the last, a place before the first, and
  // one skill in two places. Places run from 1 to SKILL_CNT.
  const std::pair<std::map<int, int>, std::string_view> misfits[] = {
      {{{1, 51003}}, "还没有这个星技"},
      {{{SKILL_CNT + 1, 51001}}, "星技位置不可用"},
      {{{0, 51001}}, "星技位置不可用"},
      {{{1, 51001}, {2, 51001}}, "同一星技只能上阵一次"},
  };
  for (const auto& [skills, refusal] : misfits) {
    ColonyTroopData misfit = Formation();
    misfit.StarSkillIdMap = skills;
    EXPECT_EQ(RefusalOf(holder, SetTroop{misfit}), refusal);
  }
  // A refused formation leaves the earlier one in force.
  EXPECT_EQ(holder.save.ColonyData->Defence, defence);

  // The other meets them at the holder's grades, as they are now.
  holder.save.StarSkillGrades.at(51002) = 4;
  // Stored before the other player asks. The defence was set at grade 1 and is not set again, so
  // the 4 expected below shows that grades are looked up when the troop is met.
  Save(holder);
  Player taker = NewPlayer();
  Serve(taker, InitColonyData{});
  const auto met = Serve(taker, RequestTroop{kPlanet, holder.save.Id}).defence;
  ASSERT_TRUE(met);
  // Place to the skill's id and grade.
  EXPECT_EQ(met->StarSkillMap, (std::map<int, std::pair<int, int>>{{1, {51001, 2}}, {2, {51002, 4}}}));
}

// The holder's side is settled by the holder's own sync: the taker's win is left for it to find
// there.
TEST_F(ColonyTest, APlanetTakenFromAnotherPlayerIsTheTakersInTheHoldersRecordAndLog) {
  constexpr int kPlanet = 1001;
  Player holder = NewPlayer();
  Serve(holder, InitColonyData{});
  Take(holder, kPlanet);
  // Set before the second player's record is made, as that record is where the planet is first met
  // as the holder's.
  Serve(holder, SetTroop{Formation()});

  // The other meets the planet as the holder's, with the holder's defence.
  Player taker = NewPlayer();
  const ColonyData record = *Serve(taker, InitColonyData{}).colonyData;
  const ColonyEnemyData& enemy = record.EnemyMap.at(kPlanet);
  EXPECT_EQ(enemy.enemyType, ColonyEnemyType::ENEMY_TYPE_USER);
  EXPECT_EQ(enemy.enemyId, holder.save.Id);
  EXPECT_EQ(Serve(taker, RequestTroop{kPlanet, holder.save.Id}).defence->RoleIdMap, Formation().RoleIdMap);
  EXPECT_FALSE(record.EnemyMap.at(kGuidePlanet).name) << "the guide's planet stays a garrison's";
  // Gives the holder's planet an hour of unclaimed gas, which must be kept for the holder when the
  // planet falls. It is still well before 18:00, so no invasion mixes into the log.
  now += 3600;
  Take(taker, kPlanet);

  const ColonySyncData sync = Serve(holder, SyncColonyData{});
  EXPECT_FALSE(holder.save.ColonyData->OwnedMap.contains(kPlanet));
  ASSERT_TRUE(sync.newEnemyMap && sync.newEnemyMap->contains(kPlanet));
  EXPECT_EQ(sync.newEnemyMap->at(kPlanet).enemyId, taker.save.Id);
  EXPECT_EQ(holder.save.ColonyData->EnemyMap.at(kPlanet).name, taker.save.NickName);
  ASSERT_TRUE(sync.newInfoListMap);
  const std::vector<ColonyInfoData>& rows = sync.newInfoListMap->at(ColonyInfoType::INFO_TYPE_ENEMY_USER);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].planetId, kPlanet);
  EXPECT_EQ(rows[0].name, taker.save.NickName);
  EXPECT_EQ(rows[0].level, taker.save.Level);
  EXPECT_EQ(rows[0].takeTime, int64_t(now));
  EXPECT_GT(*sync.saveGold, 0) << "the hour's gas of the planet was kept";

  const ColonySyncData again = Serve(holder, SyncColonyData{});
  EXPECT_FALSE(again.newEnemyMap || again.newInfoListMap) << "heard once";
  EXPECT_TRUE(taker.save.ColonyData->OwnedMap.contains(kPlanet));
}

TEST_F(ColonyTest, ARivalsPlanetGetsAnotherEnemyOnlyAfterADay) {
  Player player = NewPlayer();
  const ColonyData record = *Serve(player, InitColonyData{}).colonyData;
  // Searches the copied record, so `rival` stays valid and keeps the first enemy's id after the
  // save has a new one.
  const auto rival = std::ranges::find_if(
      record.EnemyMap, [](const auto& entry) { return entry.second.enemyType == ColonyEnemyType::ENEMY_TYPE_USER; });
  ASSERT_NE(rival, record.EnemyMap.end());
  const int planetId = rival->first;
  EXPECT_FALSE(Serve(player, ChangeEnemyUser{planetId}).ok);
  EXPECT_FALSE(Serve(player, ChangeEnemyUser{kGuidePlanet}).ok) << "a garrison";

  const RequestTroop::Reply troop = Serve(player, RequestTroop{planetId, rival->second.enemyId});
  ASSERT_TRUE(troop.defence);
  // Asking for the troop also writes it into the asker's record, so it is there beside the enemy
  // afterwards.
  EXPECT_EQ(player.save.ColonyData->EnemyMap.at(planetId).defence, troop.defence);

  // The wait must be longer than a day: 86400 seconds are refused and 86401 are enough.
  now += kSecondsPerDay;
  EXPECT_FALSE(Serve(player, ChangeEnemyUser{planetId}).ok) << "exactly a day";
  now += 1;
  const ChangeEnemyUser::Reply changed = Serve(player, ChangeEnemyUser{planetId});
  ASSERT_TRUE(changed.ok && changed.newEnemy);
  EXPECT_NE(changed.newEnemy->enemyId, rival->second.enemyId);
  EXPECT_EQ(player.save.ColonyData->EnemyMap.at(planetId), *changed.newEnemy);
}

// Goes through the three actions without the right, with bad counts, for a player with no record,
// and then in earnest on three owned planets.
TEST_F(ColonyTest, GmActionsInvadeNowRedrawTheEnemiesAndForgetTheDaysLosses) {
  using namespace msg::gm;
  Player player = NewPlayer();
  const ColonyData record = *Serve(player, InitColonyData{}).colonyData;
  std::vector<int> planets;
  for (const int planetId : std::views::keys(record.EnemyMap) | std::views::take(3)) planets.push_back(planetId);
  for (const int planetId : planets) Take(player, planetId);
  // Loaded afresh on each call, so it shows what the last request left and not an earlier copy.
  const auto lostToday = [&] { return ContextOf(player).Load<ColonyWatch>().LostToday; };

  EXPECT_FALSE(Serve(player, InvadeCmd{1}).ok) << "no right";
  EXPECT_FALSE(Serve(player, ClearEnemy{}).ok);
  EXPECT_FALSE(Serve(player, ClearDayData{}).ok);
  EXPECT_EQ(player.save.ColonyData->OwnedMap.size(), 3u);

  gmRight = true;
  // The count must lie from 1 to 100; these are the values just outside and a negative one.
  for (const int count : {0, -1, 101}) EXPECT_FALSE(Serve(player, InvadeCmd{count}).ok) << count;
  Player newcomer = NewPlayer();
  EXPECT_FALSE(Serve(newcomer, InvadeCmd{1}).ok);
  EXPECT_FALSE(Serve(newcomer, ClearEnemy{}).ok);
  // Forgetting the day's losses needs no colony record, unlike the other two actions.
  EXPECT_TRUE(Serve(newcomer, ClearDayData{}).ok);
  EXPECT_FALSE(newcomer.save.ColonyData) << "none made for the actions";

  // At 10:13 no invasion is due: these come because they are asked for, whatever the rates.
  const InvadeCmd::Reply invaded = Serve(player, InvadeCmd{2});
  ASSERT_TRUE(invaded.ok && invaded.newEnemyMap && invaded.newInfoListMap);
  EXPECT_EQ(invaded.newEnemyMap->size(), 2u);
  for (const auto& [planetId, enemy] : *invaded.newEnemyMap) {
    EXPECT_FALSE(player.save.ColonyData->OwnedMap.contains(planetId));
    EXPECT_EQ(player.save.ColonyData->EnemyMap.at(planetId), enemy);
  }
  // Summed over all types of row, since the type depends on who took the planet. Two planets taken
  // make two rows, and no raid on the base is among them.
  size_t logged = 0;
  for (const auto& [type, rows] : *invaded.newInfoListMap) logged += rows.size();
  EXPECT_EQ(logged, 2u);
  EXPECT_EQ(invaded.saveGold, player.save.ColonyData->SaveGold);
  EXPECT_EQ(invaded.nextInvadeTime, clock.DayBegin(now) + 18 * 3600);
  const ColonySyncData sync = Serve(player, SyncColonyData{});
  EXPECT_FALSE(sync.newEnemyMap || sync.newInfoListMap) << "told once, by the invasion's reply";

  // Three were owned and two fell, so a call for five finds one. The day's count then stands at 2
  // + 1 = 3.
  EXPECT_EQ(Serve(player, InvadeCmd{5}).newEnemyMap->size(), 1u) << "as many as there are";
  EXPECT_FALSE(Serve(player, InvadeCmd{1}).ok) << "nothing left to take";
  EXPECT_EQ(lostToday(), 3);
  EXPECT_TRUE(Serve(player, ClearDayData{}).ok);
  EXPECT_EQ(lostToday(), 0);

  // Moves off the instant at which the first enemies were drawn, so an enemy left over from then
  // would show by its invadeTime.
  now += 100;
  const ClearEnemy::Reply cleared = Serve(player, ClearEnemy{});
  ASSERT_TRUE(cleared.ok && cleared.colonyData);
  EXPECT_EQ(cleared.colonyData, player.save.ColonyData);
  // All three planets taken at the start have been lost again, so the count is back to that of the
  // first record.
  EXPECT_EQ(cleared.colonyData->EnemyMap.size(), record.EnemyMap.size()) << "every planet held by others again";
  for (const auto& [planetId, enemy] : cleared.colonyData->EnemyMap) {
    EXPECT_EQ(enemy.invadeTime, static_cast<int64_t>(now)) << planetId << " drawn anew";
  }
  EXPECT_EQ(Serve(player, SyncColonyData{}).newEnemyMap, std::nullopt) << "the record holds it all";
}

// Both saves differ in ColonyData and in Level. The level shows up in the update by itself, the
// record only when it is named in the last argument.
TEST(ColonyUpdateTest, TheRecordTravelsInAnUpdateOnlyWhenReplacedWhole) {
  UserSaveData before;
  UserSaveData after;
  // emplace makes the record that `before` lacks, so the change is as large as it can be and is
  // still left out.
  after.ColonyData.emplace().SaveGold = 5;
  after.Level = 3;
  const Value update = DescribeChanges(Encode(before), Encode(after), 0);
  EXPECT_FALSE(update.Find("user")->Find("ColonyData"));
  EXPECT_TRUE(update.Find("user")->Find("Level"));
  const Value whole = DescribeChanges(Encode(before), Encode(after), 0, {"ColonyData"});
  EXPECT_TRUE(whole.Find("user")->Find("ColonyData"));
}

}  // namespace
}  // namespace tormelix::server
