// autocode/reward.json: the rewards, events and items of the reward roll (core/reward_roll.h), with their odds, use
// limits and reset schedules. Nothing in the game loads it; the display of a reward is autocode/reward/, another thing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/formula/formula.h"
#include "content/tables/tables.h"

namespace tormelix {

inline constexpr std::string_view kItemAmountLocals[] = {"HeroGrade"};
inline constexpr std::string_view kTransConditionLocals[] = {"Owned"};
inline constexpr FormulaSignature kRePeriodSignature{};
inline constexpr FormulaSignature kItemAmountSignature{kItemAmountLocals};
inline constexpr FormulaSignature kTransConditionSignature{kTransConditionLocals};

// How a reward picks its events, and an event its items.
enum class RollRateType {
  GLOBAL = 0,       // Exactly one, by weight.
  INDEPENDENT = 1,  // Each on its own chance.
};

struct RewardRollPrimaryRow {
  std::string RewardName;
  RollRateType RateType = RollRateType::GLOBAL;
  std::map<int, double> EventCom;  // Event key to weight or chance.
  TORMELIX_FIELDS(RewardName, RateType, EventCom)
};

struct RewardRollEventRow {
  std::optional<std::string> EventName;
  RollRateType RateType = RollRateType::GLOBAL;
  std::map<int, double> ItemCom;     // Item key to weight or chance.
  std::optional<int> GlobalLimit;    // Uses by all players together between two global resets.
  std::optional<int> PersonalLimit;  // Uses by one player between two personal resets.
  // Gives the reset schedule: {TYPE: 'ONTIME', ontimes: {{start, period, operation}, ...}} or
  // {TYPE: 'INTERVAL', interval: {{period, operation}, ...}}.
  FormulaColumn<kRePeriodSignature> EventRePeriod;
  TORMELIX_FIELDS(EventName, RateType, ItemCom, GlobalLimit, PersonalLimit, EventRePeriod)
};

// When `Condition` holds, the item is to be given as the items of `ReplaceType`.
struct RewardRollTransRule {
  std::optional<std::string> Announce;
  FormulaColumn<kTransConditionSignature> Condition;
  std::vector<int> ReplaceType;
  TORMELIX_FIELDS(Announce, Condition, ReplaceType)
};

struct RewardRollItemRow {
  int ItemType = 0;
  std::optional<int> ItemID;
  std::optional<std::string> ItemName;
  FormulaColumn<kItemAmountSignature> ItemAmount;  // Over the hero's grade.
  std::optional<std::string> Announce;
  std::optional<RewardRollTransRule> TransRule;
  TORMELIX_FIELDS(ItemType, ItemID, ItemName, ItemAmount, Announce, TransRule)
};

struct RewardRollTable {
  static constexpr std::string_view kPath = "autocode/reward";
  // Also checks that every key that a row names has a row.
  static RewardRollTable Load(const TableFile& file);

  Sheet<int, RewardRollPrimaryRow> Primary;
  Sheet<int, RewardRollEventRow> Events;
  Sheet<int, RewardRollItemRow> Items;
  TORMELIX_FIELDS(Primary, Events, Items)
};

}  // namespace tormelix
