// What each reward holds. A reward id is a family, a dot and a member: "online.1001" is row 1001 of the family online.
// The client only shows these rows; the server decides what is granted.
#pragma once

#include "content/tables/tables.h"

namespace tormelix {

class Decoder;

enum class RewardKind {
  SubTable = 0,
  Plain = 1,
  Pool = 2,
  Choice = 3,  // On an Ace planet P: member P * 100 + 1 is the list without its role piece, P * 100 + 2 with it.
};

// Type id to amount. The files write the amounts as decimal texts.
struct RewardAmounts : std::map<int, int> {
  // 0 for an id without an amount.
  int Of(int typeId) const;

  bool DecodeFrom(const Value& value, Decoder& decoder);
};

struct RewardConfig {
  std::optional<std::vector<int>> DesList;  // Item type ids, in the order in which they are shown.
  std::optional<RewardAmounts> NumberMap;
  std::optional<std::vector<int>> NotItemDescList;  // Experience, gas, crystal and energy.
  std::optional<RewardAmounts> NotItemNumMap;
  bool IsDisplayClientNumber = false;
  std::optional<std::string> RewardName;  // The designers' label.
  RewardKind Type = RewardKind::Plain;
  std::optional<std::map<int, int>> DesMap;
  TORMELIX_FIELDS(DesList, NumberMap, NotItemDescList, NotItemNumMap, IsDisplayClientNumber, RewardName, Type, DesMap)

  bool DecodeFrom(const Value& value, Decoder& decoder);
};

struct RewardFamily {
  static constexpr std::string_view kFolder = "autocode/reward";
  static RewardFamily Load(const TableFile& file);

  Sheet<std::string, RewardConfig> members;
};

// Null for an id without a definition. Only the id's family is loaded, and the id may come from anywhere.
const RewardConfig* FindReward(const Tables& tables, std::string_view rewardId);

// The keys of `NotItemNumMap`.
inline constexpr int kNotItemEnergy = 10000101;
inline constexpr int kNotItemExp = 10000102;
inline constexpr int kNotItemGas = 10000103;
inline constexpr int kNotItemCash = 10000104;

}  // namespace tormelix
