// The player's own quantities: energy and skill points that come back with time, day counters, and experience.
#pragma once

#include <limits>

#include "content/save_data.h"
#include "content/tables/user_table.h"

namespace tormelix {

inline constexpr int kNoLimit = std::numeric_limits<int>::max();

// Stops at the limit, but keeps what purchases and rewards have put above it.
int CappedAdd(int value, int64_t delta, int limit);

struct Regeneration {
  int64_t amount = 0;  // Of all the whole steps that have passed.
  int64_t time = 0;    // When the last of them ended, so that a step that has begun is kept.
};

// Time before `since` pays nothing, also when the clock has been put back before it.
Regeneration Regenerate(RegenerationRate rate, int64_t since, int64_t now);
int SecondsToNextStep(RegenerationRate rate, int64_t since, int64_t now);

// A counter lapses once its time lies before the start of the day.
int CountToday(int count, std::optional<int64_t> time, int64_t dayBegin);

// Raises the level as far as the experience reaches, granting the energy of each level left.
void AddPlayerExp(const Tables& tables, UserSaveData& user, int64_t exp);

// Whether the player owns the star skill, it is below the player's level, and the tech points are there.
bool CanPlanetSkillUp(const Tables& tables, const UserSaveData& user, int skillId);

}  // namespace tormelix
