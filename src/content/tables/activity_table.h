// Daily tasks, achievements and the sign-in calendar, and how rewards that are no items are shown.
#pragma once

#include <variant>

#include "content/tables/tables.h"

namespace tormelix {

class Decoder;

enum class DailyTaskType { Counter = 1, TimeWindow = 2, Vip = 3 };
enum class ShortcutKind { OPEN_WITH_NEW_SCENE = 1, OPEN_WITH_WINDOW = 2 };

// A time of the day, written "hh:mm" in the tables.
struct TimeOfDay {
  int minute = 0;  // Into the day.

  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
  tormelix::Value ToValue() const { return Text(); }
  std::string Text() const;

  bool operator==(const TimeOfDay&) const = default;
};

// One of a task's values: an amount, or a time of day.
struct DailyTaskParam : std::variant<int, TimeOfDay> {
  using variant::variant;

  // A text must be a time.
  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
  tormelix::Value ToValue() const;
};

struct DailyTaskRow {
  std::string Name;
  std::string Desc;  // A format, filled with `Param`.
  DailyTaskType TaskType = DailyTaskType::Counter;
  std::vector<DailyTaskParam> Param;  // {count}, or for a time window {"12:00", "14:00", amount}.
  std::string StorageName;            // Its key in the player's counts and claims.
  std::string RewardId;
  int LevelRequirement = 1;
  std::optional<ShortcutKind> EventType;
  std::optional<bool> HideGoto;
  std::optional<std::string> GotoEvent;  // The feature that the shortcut opens.
  TORMELIX_FIELDS(Name, Desc, TaskType, Param, StorageName, RewardId, LevelRequirement, EventType, HideGoto, GotoEvent)

  void Validate() const;

  // The count that a counter task needs.
  int Target() const { return std::get<int>(Param.front()); }

  // The first and last minute of the day on which it can be claimed; none for a task without a window.
  std::optional<std::pair<int, int>> Window() const;
};

struct HonorRow {
  std::string Desc;  // A format, filled with `Param`.
  std::string Icon;
  int LevelRequirement = 1;
  int Param = 0;
  std::string RewardId;
  std::optional<std::string> Next;  // The next achievement's id; absent at the end of a chain.
  TORMELIX_FIELDS(Desc, Icon, LevelRequirement, Param, RewardId, Next)
};

// What a class of achievements shows as its progress.
enum class HonorStorage { Counter = 1, HeroesAtQuality = 2, Condition = 3, Unjudged = 5 };

// content/rules/achievement.h carries these out.
enum class Judge {
  checkUserLevel,
  checkGetArmyNumber,
  checkGetFiveStarArmyNumber,
  checkNpcSkillUpTimes,
  checkStarSkillUpTimes,
  checkMeanwhileColonyNumber,
  checkGetFootholdNumber,
  checkGetTiantiWinTimes,
  checkGetTiantiRank,
  checkGetGasNumber,
  checkGetMoneyNumber,
  checkBuyItemTimes,
  checkUserVipLevel,
  checkSignInTimes,
  checkOneArmyQuality,
  checkFiveArmyQuality,
  checkTenArmyQuality,
  checkTwentyArmyQuality,
  checkFiftyArmyQuality,
  checkAdvancePlanetCommon,
  checkAdvancePlanetElit,
  checkThreeStarCommon,
  checkThreeStarElit,
  checkBloodZodiac,
  checkGoldZodiac,
  checkDiperMars,
  checkStarRefine,
};
TORMELIX_ENUM_NAMES(Judge, "checkUserLevel", "checkGetArmyNumber", "checkGetFiveStarArmyNumber", "checkNpcSkillUpTimes",
                    "checkStarSkillUpTimes", "checkMeanwhileColonyNumber", "checkGetFootholdNumber",
                    "checkGetTiantiWinTimes", "checkGetTiantiRank", "checkGetGasNumber", "checkGetMoneyNumber",
                    "checkBuyItemTimes", "checkUserVipLevel", "checkSignInTimes", "checkOneArmyQuality",
                    "checkFiveArmyQuality", "checkTenArmyQuality", "checkTwentyArmyQuality", "checkFiftyArmyQuality",
                    "checkAdvancePlanetCommon", "checkAdvancePlanetElit", "checkThreeStarCommon", "checkThreeStarElit",
                    "checkBloodZodiac", "checkGoldZodiac", "checkDiperMars", "checkStarRefine")

struct HonorTypeRow {
  std::string Name;
  std::string StorageName;  // The player's counter, for a class that has one.
  HonorStorage StorageType = HonorStorage::Counter;
  std::optional<Judge> JudgeFunc;  // A class without one is never complete.
  TORMELIX_FIELDS(Name, StorageName, StorageType, JudgeFunc)
};

struct LoginRow {
  std::string RewardId;
  int VipLevel = 0;  // From this VIP level the prize is doubled; 0 for never.
  TORMELIX_FIELDS(RewardId, VipLevel)

  bool IsDoubledAt(int vipLevel) const { return VipLevel > 0 && vipLevel >= VipLevel; }
};

struct ContinueLoginRow {
  std::string RewardId;
  TORMELIX_FIELDS(RewardId)
};

struct RewardIconRow {
  std::string Icon;
  int ItemID = 0;
  std::string Name;
  TORMELIX_FIELDS(Icon, ItemID, Name)
};

struct VipBadgeRow {
  std::string VipIconPath;
  TORMELIX_FIELDS(VipIconPath)
};

struct ActivityTable {
  static constexpr std::string_view kPath = "autocode/activity";
  static ActivityTable Load(const TableFile& file);

  Sheet<int, DailyTaskRow> DailyTask;
  Sheet<int, HonorRow> Honor;
  Sheet<int, HonorTypeRow> HonorType;
  Sheet<int, LoginRow> Login;  // By date, yyyymmdd; keys 29 to 31 are the days that February lacks.
  Sheet<int, ContinueLoginRow> ContinueLogin;
  Sheet<int, RewardIconRow> RewardIcon;  // By resource type; 101 experience, 102 energy, 103 tech points.
  Sheet<int, VipBadgeRow> VIPLevel;
  TORMELIX_FIELDS(DailyTask, Honor, HonorType, Login, ContinueLogin, RewardIcon, VIPLevel)

  // A date without a row of its own takes the standing prize of its day of the month.
  const LoginRow* getLoginInfo(int date) const;

  // The key of the `RewardIcon` row with that name.
  std::optional<int> getUidFromName(std::string_view name) const;
  std::optional<std::string> getRewardIconPathInfo(std::string_view name) const;
};

}  // namespace tormelix
