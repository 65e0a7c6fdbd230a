// The GM actions that the console's commands send. Each answers `ok` false to an account without the GM right, and
// to what the tables do not know.
#pragma once

#include <string>

#include "content/messages/colony.h"
#include "content/messages/envelope.h"
#include "content/messages/replies.h"
#include "content/save_data.h"

namespace tormelix::msg::gm {

struct AddItem {
  static constexpr std::string_view kModule = "ITEM", kAction = "GS90Add";
  int itemTypeId = 0;
  int count = 0;
  TORMELIX_FIELDS(itemTypeId, count)

  using Reply = Verdict;
};

struct AddRoleInfo {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS90AddRoleInfo";
  int roleId = 0;
  TORMELIX_FIELDS(roleId)

  using Reply = Verdict;
};

// A resource by its number (1 gas, 2 spar, ...), as the player's resource map keys it.
struct AddPropValue {
  static constexpr std::string_view kModule = "USER", kAction = "GS90AddPropValue";
  std::string name;
  int64_t amount = 0;
  TORMELIX_FIELDS(name, amount)

  using Reply = Verdict;
};

// Runs nothing: the server has no language to run.
struct DoString {
  static constexpr std::string_view kModule = "WIZARD", kAction = "GS90DoString";
  std::string code;
  TORMELIX_FIELDS(code)

  // `code` is the reply's own result code, which the console shows when the server gives no message.
  struct Reply {
    bool ok = false;
    std::string Result;
    std::optional<std::string> Msg;
    std::optional<KX_NETWORK_CODE> code;
    TORMELIX_FIELDS(ok, Result, Msg, code)
  };
};

// Quality 1 to 12 of an owned hero.
struct SetRoleQuality {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS90SetRoleQuality";
  int roleId = 0;
  int quality = 0;
  TORMELIX_FIELDS(roleId, quality)

  using Reply = Verdict;
};

// Star 1 to 5 of an owned hero.
struct SetRoleStar {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS90SetRoleStar";
  int roleId = 0;
  int starLevel = 0;
  TORMELIX_FIELDS(roleId, starLevel)

  using Reply = Verdict;
};

// The level of an owned hero, up to the player's own.
struct SetRoleGrade {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS90SetRoleGrade";
  int roleId = 0;
  int grade = 0;
  TORMELIX_FIELDS(roleId, grade)

  using Reply = Verdict;
};

// One of each piece of equipment that a hero takes at a quality; `levelError` when one is above the player's level.
struct AddRoleItems {
  static constexpr std::string_view kModule = "ITEM", kAction = "GS90AddRoleItems";
  int roleId = 0;
  int grade = 0;
  TORMELIX_FIELDS(roleId, grade)

  struct Reply {
    bool ok = false;
    bool levelError = false;
    TORMELIX_FIELDS(ok, levelError)
  };
};

// The grade of one of an owned hero's skills, up to the player's level.
struct SetRoleNpcSkill {
  static constexpr std::string_view kModule = "ROLE", kAction = "GS90SetRoleNpcSkill";
  int roleId = 0;
  int skillId = 0;
  int grade = 0;
  TORMELIX_FIELDS(roleId, skillId, grade)

  struct Reply {
    bool ok = false;
    int roleId = 0;
    int skillId = 0;
    int grade = 0;
    TORMELIX_FIELDS(ok, roleId, skillId, grade)
  };
};

// The grade of an owned star skill, up to the player's level; id 0 gives every owned one the player's level.
struct SetStarSkill {
  static constexpr std::string_view kModule = "USER_SKILL", kAction = "GS90SetStarSkill";
  int starSkillId = 0;
  int grade = 0;
  TORMELIX_FIELDS(starSkillId, grade)

  struct Reply {
    bool ok = false;
    bool all = false;
    int starSkillId = 0;
    int starSkillGrade = 0;
    TORMELIX_FIELDS(ok, all, starSkillId, starSkillGrade)
  };
};

// Wins an open planet of the campaign with full stars; the tag is "Normal" or "Ace".
struct MakeChartWin {
  static constexpr std::string_view kModule = "CHART_TASK", kAction = "GS90MakeChartWin";
  int planetId = 0;
  std::string tag;
  TORMELIX_FIELDS(planetId, tag)

  struct Reply {
    bool ok = false;
    std::optional<TaskSaveData> taskSaveData;
    TORMELIX_FIELDS(ok, taskSaveData)
  };
};

// Takes `count` of the player's planets at once, by invaders drawn as at the hours of invasion, whatever the rates
// and the day's limit. The reply is a colony sync: what has happened since the last one, this invasion included.
struct InvadeCmd {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS90InvadeCmd";
  int count = 0;
  TORMELIX_FIELDS(count)

  struct Reply : colony::ColonySyncData {
    bool ok = false;
    TORMELIX_FIELDS(ok, newEnemyMap, newPlanetMap, newInfoListMap, saveGold, nextInvadeTime)
  };
};

// Every planet that others hold gets an enemy drawn anew. The reply's record replaces the player's.
struct ClearEnemy {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS90ClearEnemy";
  TORMELIX_FIELDS()

  struct Reply {
    bool ok = false;
    std::optional<ColonyData> colonyData;
    TORMELIX_FIELDS(ok, colonyData)
  };
};

// Forgets how many planets the colony has lost today, so that the hours of invasion may take as many again.
struct ClearDayData {
  static constexpr std::string_view kModule = "COLONY", kAction = "GS90ClearDayData";
  TORMELIX_FIELDS()

  using Reply = Verdict;
};

}  // namespace tormelix::msg::gm
