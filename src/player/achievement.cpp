/*
 * Joins the achievement rules, which work on tables and a save record, to the live player. The
 * queries only read the save, `getNextAchievement` edits it in place, and `replaceAchievementId`
 * goes through the player's own setter.
 */
#include "player/achievement.h"

#include "core/import.h"
#include "player/user.h"

namespace tormelix::ACHIEVEMENT {
bool IsComplete(const USER::clsUser& userObj, int achievementId) {
  return IsAchievementComplete(GetTables(), userObj.GetSaveData(), achievementId);
}

bool isInAchievementList(const USER::clsUser& userObj, int achievementId) {
  return tormelix::isInAchievementList(userObj.GetSaveData(), achievementId);
}

void getNextAchievement(USER::clsUser& userObj, int achievementId) {
  tormelix::getNextAchievement(GetTables(), userObj.EditSaveData(), achievementId);
}

void replaceAchievementId(USER::clsUser& userObj, int newAchievementId) { userObj.SetAchievement(newAchievementId); }

}  // namespace tormelix::ACHIEVEMENT
