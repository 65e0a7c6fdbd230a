/*
 * Judges achievements from the save record and the tables, and moves a class along its chain.
 * IsAchievementComplete finds the rows, chooses what n means and hands over to RunJudge, which
 * asks a helper or compares a counter. AchievementList holds the current id of each class, and
 * getNextAchievement acts only on an id that is current there, so completion has to be judged
 * before the class is moved on.
 */
#include "content/rules/achievement.h"

#include <algorithm>

#include "base/lookup.h"
#include "base/text.h"
#include "content/rules/campaign.h"
#include "content/tables/zodiac_table.h"

namespace tormelix {
namespace {

constexpr int kGoldZodiacScore = 9;
constexpr int kDipperPlanets = 7;

// True for an empty map, which is why hasClearedZodiac also counts the results.
bool allAtLeast(const std::map<int, int>& values, int least) {
  return std::ranges::all_of(values, [&](const auto& entry) { return entry.second >= least; });
}

// A counter's judge is named after it.
int64_t counterOf(const UserSaveData& user, Judge judge) {
  // Cuts off the leading "check", so checkGetTiantiRank reads the counter "GetTiantiRank".
  // Renaming a judge would make it read another counter. One that was never written is 0.
  return Lookup(user.AccumulationNumbericalArray, NameOf(judge).substr(std::string_view("check").size())).value_or(0);
}

bool hasPassedNebula(const ChartTagData& track, int position) {
  // Position 5 is nebula 201. A Progress of 20103 gives 201, which is still under way and does not
  // pass; 20201 gives 202, which does.
  return position >= 1 && NebularIdMap(position) < track.Progress / 100;
}

bool hasPassedWithFullStars(const ChartTagData& track, int position) {
  return hasPassedNebula(track, position) && allAtLeast(track.AssessMap, kFullPlanetStars);
}

bool hasClearedZodiac(const StarRecords& records, const ZodiacTable& zodiac, int constellation, int score) {
  const auto results = records.zodiac.find(constellation);
  const ZodiacRow* row = zodiac.Zodiac.Find(constellation);
  return row && results != records.zodiac.end() && std::ssize(results->second) >= row->StarNumber &&
         allAtLeast(results->second, score);
}

// The goals are the first planet, every planet, and every planet with full stars.
bool hasReachedDipperGoal(const StarRecords& records, int goal) {
  if (goal < 1 || goal > 3) return false;
  // Goal 1 looks at planet 1 alone, goals 2 and 3 at all seven. A planet without a record has 0
  // stars and fails.
  for (int planet = 1; planet <= (goal == 1 ? 1 : kDipperPlanets); ++planet) {
    if (Lookup(records.dipper, planet).value_or(0) < (goal == 3 ? kFullPlanetStars : 1)) return false;
  }
  return true;
}

bool hasMasteredTrial(const StarRecords& records, int difficulty) {
  for (int zone = 1; zone <= StarRecords::kTrialZones; ++zone) {
    // A zone's entry can hold something other than Stars. That case and a missing entry both leave
    // a null pointer, and the zone then fails.
    const auto* stars =
        records.trial.contains(zone) ? std::get_if<StarRecords::Stars>(&records.trial.at(zone)) : nullptr;
    if (!stars || Lookup(*stars, difficulty).value_or(0) < kFullPlanetStars) return false;
  }
  return true;
}

}  // namespace

bool RunJudge(const Tables& tables, Judge judge, const UserSaveData& user, int n) {
  using enum Judge;
  const ZodiacTable& zodiac = tables.Get<ZodiacTable>();
  // Means something only when n is an achievement id: 30004 gives 4. For a counter class n is a
  // threshold, and those cases use neither this nor the hero count.
  const int little = LittleClassOf(n);
  const int heroes = Lookup(user.ArmyQualityArray, little).value_or(0);
  switch (judge) {
    case checkOneArmyQuality: return heroes >= 1;
    case checkFiveArmyQuality: return heroes >= 5;
    case checkTenArmyQuality: return heroes >= 10;
    case checkTwentyArmyQuality: return heroes >= 20;
    case checkFiftyArmyQuality: return heroes >= 50;
    case checkAdvancePlanetCommon: return hasPassedNebula(user.Chart().Normal, little);
    case checkAdvancePlanetElit: return hasPassedNebula(user.Chart().Ace, little);
    case checkThreeStarCommon: return hasPassedWithFullStars(user.Chart().Normal, little);
    case checkThreeStarElit: return hasPassedWithFullStars(user.Chart().Ace, little);
    case checkBloodZodiac: return hasClearedZodiac(user.PlanetArray, zodiac, little, 1);
    case checkGoldZodiac: return hasClearedZodiac(user.PlanetArray, zodiac, little, kGoldZodiacScore);
    case checkDiperMars: return hasReachedDipperGoal(user.PlanetArray, little);
    // Looks the row up again by n, so n must be the id of an existing row. Its Param is the
    // difficulty that needs full stars in every zone.
    case checkStarRefine: return hasMasteredTrial(user.PlanetArray, tables.Get<ActivityTable>().Honor.At(n).Param);
    // A lower rank is better, but 0 is no rank at all.
    case checkGetTiantiRank: return counterOf(user, judge) >= 1 && counterOf(user, judge) <= n;
    default: return counterOf(user, judge) >= n;
  }
}

bool IsAchievementComplete(const Tables& tables, const UserSaveData& user, int achievementId) {
  const ActivityTable& table = tables.Get<ActivityTable>();
  const HonorRow* honor = table.Honor.Find(achievementId);
  const HonorTypeRow* type = table.HonorType.Find(BigClassOf(achievementId));
  // An id without a row is never complete, so a class that has run past its last link stays
  // unclaimable.
  if (!honor || honor->LevelRequirement > user.Level || !type || !type->JudgeFunc) return false;
  // For id 120003 with Param 50, a counter is compared with 50, while any other judge gets 120003
  // and works from its little class, 3.
  const int n = type->StorageType == HonorStorage::Counter ? honor->Param : achievementId;
  return RunJudge(tables, *type->JudgeFunc, user, n);
}

bool IsAchievementCanReceive(const Tables& tables, const UserSaveData& user) {
  return std::ranges::any_of(user.AchievementList,
                             [&](const auto& current) { return IsAchievementComplete(tables, user, current.second); });
}

bool isInAchievementList(const UserSaveData& user, int achievementId) {
  return std::ranges::any_of(user.AchievementList,
                             [&](const auto& current) { return current.second == achievementId; });
}

void replaceAchievementId(UserSaveData& user, int achievementId) {
  const auto current = user.AchievementList.find(BigClassOf(achievementId));
  // Uses find rather than the index operator, so a class the player lacks is not added.
  if (current != user.AchievementList.end()) current->second = achievementId;
}

void getNextAchievement(const Tables& tables, UserSaveData& user, int achievementId) {
  // Once the class has moved to another id, a second call with the old one changes nothing.
  if (!isInAchievementList(user, achievementId)) return;
  const HonorRow* honor = tables.Get<ActivityTable>().Honor.Find(achievementId);
  // Next is text. Without a number in it the chain goes on to the following id, as from 120003 to
  // 120004.
  const std::optional<double> next = honor && honor->Next ? ParseNumber(*honor->Next) : std::nullopt;
  replaceAchievementId(user, next ? static_cast<int>(*next) : achievementId + 1);
}

std::map<int, int> FirstAchievements(const Tables& tables) {
  std::map<int, int> first;
  // try_emplace keeps the first id met for a class and ignores later ones, so where a chain starts
  // depends on the order of the table's rows.
  for (const auto& [id, honor] : tables.Get<ActivityTable>().Honor) first.try_emplace(BigClassOf(id), id);
  return first;
}

}  // namespace tormelix
