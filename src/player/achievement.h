// The player's achievements. content/rules/achievement.h holds their ids and their judges.
#pragma once

#include "content/rules/achievement.h"

namespace tormelix::USER {
class clsUser;
}

namespace tormelix::ACHIEVEMENT {

// Whether it has a row, the player has its level, and the judge of its class passes.
bool IsComplete(const USER::clsUser& userObj, int achievementId);

bool isInAchievementList(const USER::clsUser& userObj, int achievementId);
// After a claim that the server has confirmed: moves the achievement's class on.
void getNextAchievement(USER::clsUser& userObj, int achievementId);
void replaceAchievementId(USER::clsUser& userObj, int newAchievementId);

}  // namespace tormelix::ACHIEVEMENT
