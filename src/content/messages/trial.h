// Server module TRIAL: the legion trial. `refresh` says that the day has turned since the client last read the mode.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "content/resource.h"
#include "content/rules/trial.h"

namespace tormelix::msg::trial {

struct GetTrialUserData {
  static constexpr std::string_view kModule = "TRIAL", kAction = "GS01GetTrialUserData";
  TORMELIX_FIELDS()

  struct Reply {
    std::vector<int> openTrial;
    std::map<int, TrialZoneData> trialUserData;  // For every open zone.
    TORMELIX_FIELDS(openTrial, trialUserData)
  };
};

// Takes the zone's energy, and lets the battle start.
struct SendFightStart {
  static constexpr std::string_view kModule = "TRIAL", kAction = "GS01SendFightStart";
  int zoneId = 0;
  TORMELIX_FIELDS(zoneId)

  struct Reply {
    bool refresh = false;
    std::optional<std::vector<int>> openTrial;
    bool ok = false;
    std::optional<std::string> msg;
    TORMELIX_FIELDS(refresh, openTrial, ok, msg)
  };
};

// Reports a won battle of the zone that was started last.
struct SendFightResult {
  static constexpr std::string_view kModule = "TRIAL", kAction = "GS01SendFightResult";
  int zoneId = 0;
  int difficulty = 0;
  bool win = false;
  std::vector<int> aliveList;  // The role type of each of the player's warriors.
  std::vector<int> deadList;
  TORMELIX_FIELDS(zoneId, difficulty, win, aliveList, deadList)

  struct Reply {
    bool refresh = false;
    std::optional<std::vector<int>> openTrial;
    int finishTimes = 0;  // The zone's wins today, this one included.
    int assess = 0;       // Stars.
    double fightLost = 0;
    int grade = 0;
    TypedRewardMap rewardMap;
    std::optional<int> userExp;
    TORMELIX_FIELDS(refresh, openTrial, finishTimes, assess, fightLost, grade, rewardMap, userExp)
  };
};

}  // namespace tormelix::msg::trial
