/*
 * Holds the arithmetic for stocks that refill by time, for day counters, and for player levels and
 * star-skill upgrades.
 */
#include "content/rules/player_stock.h"

#include <algorithm>

namespace tormelix {

// With a limit of 100, 95 plus 10 gives 100, while 120 plus 5 stays 120.
int CappedAdd(int value, int64_t delta, int limit) {
  return value + delta > limit ? std::max(value, limit) : static_cast<int>(value + delta);
}

// A clock that has been put back leaves `since` where it is: the time up to it has been counted already.
Regeneration Regenerate(RegenerationRate rate, int64_t since, int64_t now) {
  if (now < since) return {0, since};
  const int64_t elapsed = now - since;
  // At 1 per 300 seconds, 700 seconds pay 2 and move the time to 600, so 100 seconds carry over.
  return {elapsed / rate.seconds * rate.amount, now - elapsed % rate.seconds};
}

int SecondsToNextStep(RegenerationRate rate, int64_t since, int64_t now) {
  if (now < since) return static_cast<int>(since - now) + rate.seconds;
  return rate.seconds - static_cast<int>((now - since) % rate.seconds);
}

int CountToday(int count, std::optional<int64_t> time, int64_t dayBegin) {
  return time && *time >= dayBegin ? count : 0;
}

void AddPlayerExp(const Tables& tables, UserSaveData& user, int64_t exp) {
  const auto& levels = tables.Get<UserTable>().Level;
  user.Exp += exp;
  while (user.Exp >= levels.At(user.Level).Exp && levels.contains(user.Level + 1)) {
    // The increment comes after the lookup, so `left` is the row of the level being left.
    const LevelRow& left = levels.At(user.Level++);
    user.Exp -= left.Exp;
    user.Energy += left.EnergyAdd;
  }
  // This bites only at the last level, where the loop stops with experience to spare.
  user.Exp = std::min(user.Exp, levels.At(user.Level).Exp);
}

bool CanPlanetSkillUp(const Tables& tables, const UserSaveData& user, int skillId) {
  const auto owned = user.StarSkillGrades.find(skillId);
  if (owned == user.StarSkillGrades.end() || owned->second >= user.Level) return false;
  const StarSkillUpRow* price = tables.Get<UserTable>().StarSkillUp.Find(owned->second);
  return price && price->SSPoint <= user.TechPoint;
}

}  // namespace tormelix
