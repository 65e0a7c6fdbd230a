/*
 * Keeps the counters in the save that daily tasks and achievements read. `Tally` adds to them as
 * deeds happen, while `TallyStanding` overwrites its own from the present state and so can be
 * repeated without harm. `ResetDailyTasks` clears the daily side only. The counter names are keys
 * of stored data, so renaming one cuts it off from the counts already saved.
 */
#include "server/player/tally.h"

#include <algorithm>

#include "content/rules/player_stock.h"

namespace tormelix::server {
namespace {

// The storage names of the activity table; null where the deed does not count.
struct Counters {
  const char* dailyTask = nullptr;
  // Names an entry in `AccumulationNumbericalArray`, which runs on when the daily tasks are reset.
  const char* achievement = nullptr;
};

constexpr Counters countersOf(Deed deed) {
  // There is no default case, so a compiler can warn of a deed left out. Such a deed would reach
  // the empty answer at the end, and `Tally` would count nothing for it.
  switch (deed) {
    case Deed::WinNormalPlanet: return {.dailyTask = "ChartCommon"};
    case Deed::WinAcePlanet: return {.dailyTask = "ChartElit"};
    case Deed::Enchant: return {.dailyTask = "EquipmentStrength"};
    case Deed::BuyGas: return {.dailyTask = "GasBuyTimes"};
    case Deed::BuyInShop: return {.achievement = "BuyItemTimes"};
    case Deed::SpendCrystal: return {.dailyTask = "StoreConsumeNumber"};
    case Deed::GainGas: return {.achievement = "GetGasNumber"};
    case Deed::GainCrystal: return {.achievement = "GetMoneyNumber"};
    case Deed::LadderChallenge: return {.dailyTask = "TiantiWin"};
    case Deed::LadderWin: return {.achievement = "GetTiantiWinTimes"};
    case Deed::DrawLottery: return {.dailyTask = "LotteryTimes"};
    case Deed::WinTrial: return {.dailyTask = "TrialTimes"};
    case Deed::FightBlackHole: return {.dailyTask = "BlackHoleTimes"};
    case Deed::WinDipperStar: return {.dailyTask = "DipperWinTimes"};
    case Deed::WinZodiacStar: return {.dailyTask = "ZodiacWinTimes"};
    case Deed::SignIn: return {.achievement = "SignInTimes"};
    case Deed::WinColonyPlanet: return {.dailyTask = "ColonyWinTimes", .achievement = "GetFootholdNumber"};
    // One name can serve both sides, because the two counters are kept in separate maps. Raising
    // skills 3 times in one call adds 3 to each.
    case Deed::RaiseUnitSkill: return {.dailyTask = "NpcSkillUpTimes", .achievement = "NpcSkillUpTimes"};
    case Deed::RaiseStarSkill: return {.dailyTask = "StarSkillUpTimes", .achievement = "StarSkillUpTimes"};
  }
  return {};
}

}  // namespace

// For currencies `times` is the amount: spending 100 spar adds 100 to the daily counter, not 1.
void Tally(Context& context, Deed deed, int64_t times) {
  const auto [dailyTask, achievement] = countersOf(deed);
  if (dailyTask) {
    int& today = context.save.DailyTaskOfType1Num[dailyTask];
    today = CappedAdd(today, times, kNoLimit);
  }
  if (achievement) context.save.AccumulationNumbericalArray[achievement] += times;
}

// Here and below a count goes to 0 instead of being erased, since that is all an update can tell the client.
void TallyStanding(Context& context) {
  UserSaveData& save = context.save;
  auto& counters = save.AccumulationNumbericalArray;
  // These are set, not added to, so this must run again after a change to the levels or heroes for
  // the counters to follow.
  counters["UserLevel"] = save.Level;
  counters["UserVipLevel"] = save.VipLevel;
  counters["GetArmyNumber"] = std::ssize(save.Role);
  counters["GetFiveStarArmyNumber"] =
      std::ranges::count_if(save.Role, [](const auto& entry) { return entry.second.Star == ROLE_STAR_MAX; });

  // All are zeroed before counting, or heroes would be added to the previous count. If the only
  // hero of quality 2 rises to 3, the entry for 2 stays at 0.
  for (auto& [quality, count] : save.ArmyQualityArray) count = 0;
  for (const auto& [typeId, role] : save.Role) ++save.ArmyQualityArray[role.Quality];
}

void ResetDailyTasks(Context& context) {
  for (auto& [name, count] : context.save.DailyTaskOfType1Num) count = 0;
  // The claims are cleared along with the counts, so that both start afresh together.
  context.save.DailyTaskRewardReceive.clear();
}

}  // namespace tormelix::server
