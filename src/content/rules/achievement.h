// Achievements come in classes, each a chain of which the player works on one link at a time. Completion is never
// stored: a class's judge reads it from the save record.
#pragma once

#include "content/save_data.h"
#include "content/tables/activity_table.h"

namespace tormelix {

// An id is its class, in digits 1 to 2, and its little class, in digits 3 to 6. The little class is a step, a quality,
// a nebula's place in the campaign, a constellation or a goal, as the class has it.
inline constexpr int BIG_CLASS_START = 1;
inline constexpr int BIG_CLASS_END = 2;
inline constexpr int LITTLE_CLASS_START = 3;
inline constexpr int LITTLE_CLASS_END = 6;
inline constexpr int BIG_CLASS_RADIX = 10000;

constexpr int BigClassOf(int achievementId) { return achievementId / BIG_CLASS_RADIX; }
constexpr int LittleClassOf(int achievementId) { return achievementId % BIG_CLASS_RADIX; }

// The id of the campaign's n-th nebula, from 1 to 72.
constexpr int NebularIdMap(int position) { return ((position - 1) / 4 + 1) * 100 + (position - 1) % 4 + 1; }

// `n` is the threshold for a class of counters, and the achievement's id for any other.
// A constellation is complete when every star that the zodiac table gives it has a result.
bool RunJudge(const Tables& tables, Judge judge, const UserSaveData& user, int n);

// Whether it has a row, the player has its level, and its judge passes.
bool IsAchievementComplete(const Tables& tables, const UserSaveData& user, int achievementId);
bool IsAchievementCanReceive(const Tables& tables, const UserSaveData& user);

bool isInAchievementList(const UserSaveData& user, int achievementId);

// Makes the id current, if the player has its class.
void replaceAchievementId(UserSaveData& user, int achievementId);

// Moves the class of a claimed achievement on. After a chain's last link comes an id without a row.
void getNextAchievement(const Tables& tables, UserSaveData& user, int achievementId);

// The `AchievementList` of a new player.
std::map<int, int> FirstAchievements(const Tables& tables);

}  // namespace tormelix
