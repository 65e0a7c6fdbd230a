// Server module CHART_TASK: the campaign. A reply that changes the player's progress carries its whole record.
#pragma once

#include <optional>
#include <vector>

#include "content/messages/replies.h"
#include "content/resource.h"
#include "content/save_data.h"

namespace tormelix::msg::chart_task {

// The reply of an action that changes nothing but the player's progress.
struct NewProgress {
  std::optional<TaskSaveData> taskSaveData;
  TORMELIX_FIELDS(taskSaveData)
};

// Asks leave to fight on a planet.
struct SendFightStart {
  static constexpr std::string_view kModule = "CHART_TASK", kAction = "GS01SendFightStart";
  ChartTag tagType = ChartTag::TAG_NORMAL;
  int planetId = 0;
  TORMELIX_FIELDS(tagType, planetId)

  struct Reply {
    bool ok = false;
    std::optional<std::string> msg;
    TORMELIX_FIELDS(ok, msg)
  };
};

// Reports the battle that was started last. One that the player left is never reported.
struct SendFightResult {
  static constexpr std::string_view kModule = "CHART_TASK", kAction = "GS01SendFightResult";
  ChartTag tagType = ChartTag::TAG_NORMAL;
  int planetId = 0;
  bool win = false;
  // On a win, the role type of each of the player's warriors.
  std::vector<int> aliveList;
  std::vector<int> deadList;
  TORMELIX_FIELDS(tagType, planetId, win, aliveList, deadList)

  struct Reply {
    std::optional<TaskSaveData> taskSaveData;
    bool win = false;
    int star = 0;
    double fightLost = 0;  // The share of the warriors that fell, from 0 to 1.
    int grade = 0;         // The player's level.
    TypedRewardMap rewardMap;
    std::optional<int> userExp;
    std::optional<int> roleExp;
    // A hidden reward that came with this battle, whether to show it, and the player's heroes as they were before it.
    std::optional<TypedRewardMap> hideTaskRewardMap;
    bool rewardShow = false;
    std::optional<std::map<int, RoleSaveData>> currentRoleMap;
    TORMELIX_FIELDS(taskSaveData, win, star, fightLost, grade, rewardMap, userExp, roleExp, hideTaskRewardMap,
                    rewardShow, currentRoleMap)
  };
};

// Claims the technology points for all the stars of a nebula.
struct GetNebularReward {
  static constexpr std::string_view kModule = "CHART_TASK", kAction = "GS01GetNebularReward";
  ChartTag tagType = ChartTag::TAG_NORMAL;
  int nebularId = 0;
  TORMELIX_FIELDS(tagType, nebularId)

  struct Reply {
    int reward = 0;
    std::optional<TaskSaveData> taskSaveData;
    TORMELIX_FIELDS(reward, taskSaveData)
  };
};

// Brings the record of today's attempts on an Ace planet up to date.
struct CheckAceLeftTimes {
  static constexpr std::string_view kModule = "CHART_TASK", kAction = "GS01CheckAceLeftTimes";
  int planetId = 0;
  TORMELIX_FIELDS(planetId)

  using Reply = NewProgress;
};

enum class MopUpType { MOPUP_ONCE = 1, MOPUP_REP = 2 };
using MopUpType::MOPUP_ONCE;
using MopUpType::MOPUP_REP;

// Sweeps a planet that was cleared with three stars: its rewards without its battle, for energy and a card a run.
struct SendMopUp {
  static constexpr std::string_view kModule = "CHART_TASK", kAction = "GS01SendMopUp";
  ChartTag tagType = ChartTag::TAG_NORMAL;
  int planetId = 0;
  int count = 1;
  MopUpType mopUpType = MOPUP_ONCE;
  TORMELIX_FIELDS(tagType, planetId, count, mopUpType)

  struct Reply {
    bool win = false;
    std::optional<TaskSaveData> taskSaveData;
    std::vector<TypedRewardMap> rewardList;  // One for each run.
    TypedRewardMap rewardExMap;
    int userExp = 0;  // Of all the runs together.
    TORMELIX_FIELDS(win, taskSaveData, rewardList, rewardExMap, userExp)
  };
};

struct Buy10MopUpCard {
  static constexpr std::string_view kModule = "CHART_TASK", kAction = "GS01Buy10MopUpCard";
  static constexpr int kCards = 10, kPriceInSpar = 10;
  TORMELIX_FIELDS()

  using Reply = Done;
};

// Buys a new set of today's attempts on an Ace planet.
struct BuyAceTimes {
  static constexpr std::string_view kModule = "CHART_TASK", kAction = "GS01BuyAceTimes";
  int planetId = 0;
  TORMELIX_FIELDS(planetId)

  using Reply = NewProgress;
};

}  // namespace tormelix::msg::chart_task
