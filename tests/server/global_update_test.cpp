/*
 * Checks DescribeChanges, which compares two encoded saves and yields the update that tells a
 * client what differs. Each case alters a copy of one fixed save and has the copy compared with an
 * unaltered one. The first test matches whole updates as JSON text; the second looks inside an
 * update that carries complete records.
 */
#include "server/game/global_update.h"

#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/json.h"
#include "content/save_data.h"

namespace tormelix::server {
namespace {

// Gives the maps something to lose or alter: a removed item, mail or count shows up only if the
// earlier save held it.
UserSaveData veteran() {
  UserSaveData save{.ResourceMap = {{ResourceType::mRESOURCE_TYPE_GAS, 500}}, .DailyTaskOfType1Num = {{"Fights", 2}}};
  save.Role[1101] = {.TypeId = 1101};
  save.Item[7] = {.TypeId = 7, .Amount = 3};
  save.Mail[1][40] = {.Id = 40};
  return save;
}

// Takes a plain function pointer, so a case's lambda can capture nothing. The fixed 1234 comes
// back as the date in the sign-in case.
Value changesOf(void (*change)(UserSaveData&)) {
  UserSaveData after = veteran();
  change(after);
  return DescribeChanges(Encode(veteran()), Encode(after), 1234);
}

TEST(GlobalUpdate, SendsEachChangeUnderItsOwnKey) {
  const std::pair<void (*)(UserSaveData&), const char*> cases[] = {
      {[](UserSaveData&) {}, "null"},
      {[](UserSaveData& save) { save.Task["chart"].Score = 1; }, "null"},
      // The client's model has made the same change to the very record.
      {[](UserSaveData& save) { save.LostRuinsData = LostRuinsData{.StepCnt = 3}; }, "null"},
      {[](UserSaveData& save) { save.Level = 2; }, R"({"user":{"Level":2}})"},
      {[](UserSaveData& save) { save.EnergyTime = 60; }, R"({"user":{"EnergyTime":60,"Energy":0}})"},
      {[](UserSaveData& save) { save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 9; }, R"({"resource":{"2":9}})"},
      {[](UserSaveData& save) {
         // Replaces the whole map: 8 arrives with its amount 1, while 7, held three times before,
         // is reported as 0.
         save.Item = {{8, {.Amount = 1}}};
       },
       R"({"item":{"8":1,"7":0}})"},
      {[](UserSaveData& save) { save.Role[1101].Star = 2; }, R"({"role":{"1101":{"Star":2}}})"},
      {[](UserSaveData& save) { save.DailyTaskOfType1Num.clear(); }, R"({"dailytask":{"Fights":0}})"},
      {[](UserSaveData& save) { save.Mail[1][40].IsRead = true; }, R"({"mail":{"read":40}})"},
      {[](UserSaveData& save) { save.Mail.clear(); }, R"({"mail":{"remove":{"1":[40]}}})"},
      {[](UserSaveData& save) { save.YearMonthDay.Day = 5; }, R"({"signInDateTime":{"date":1234}})"},
      {[](UserSaveData& save) { save.SignInRecord = {5}; }, R"({"signInSignRecord":{"record":[5]}})"},
      {[](UserSaveData& save) { save.PlanetArray.Store("dipper", {.planetId = 4, .star = 2}); },
       R"({"achievementPlanet":{"dipper":{"planetId":4,"star":2}}})"},
      {[](UserSaveData& save) { save.PlanetArray.Store("trial", {.planetId = 3, .star = 1, .diffLevel = 2}); },
       R"({"achievementPlanet":{"trial":{"planetId":3,"diffLevel":2,"star":1}}})"},
      {[](UserSaveData& save) { save.PlanetArray.Store("Common", {.planetId = 10205, .star = 3}); },
       R"({"achievementPlanet":{"Common":{"planetId":10205,"star":3}}})"},
  };
  // Text is compared, so the order of keys counts as well.
  for (const auto& [change, expected] : cases) EXPECT_EQ(JSON::Encode(changesOf(change)), expected);
}

TEST(GlobalUpdate, SendsWholeRecordsWhereACommandHasNoRoom) {
  const Value update = changesOf([](UserSaveData& save) {
    save.Role[2101] = {.TypeId = 2101};
    save.Mail[1][41] = {.Id = 41};
    save.Mail[1][42] = {.Id = 42};
  });
  EXPECT_EQ(*update.Find("role")->Find(2101), Encode(RoleSaveData{.TypeId = 2101}));
  // Mail 40 was there before; with 41 and 42 the full box of three is sent.
  EXPECT_EQ(update.Find("user")->Find("Mail")->Find(1)->AsMap().size(), 3u);
}

}  // namespace
}  // namespace tormelix::server
