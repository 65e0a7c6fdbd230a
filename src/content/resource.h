// The currencies, and a reward as a server reports it once granted. Both are shared with the server's data.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "content/requirement.h"

namespace tormelix {

enum class ResourceType {
  mRESOURCE_TYPE_GAS = 1,
  mRESOURCE_TYPE_SPAR = 2,
  mRESOURCE_TYPE_XINGSHI = 3,
  mRESOURCE_TYPE_BEIDOU = 4,
  mRESOURCE_TYPE_TIANTI = 5,
  mRESOURCE_TYPE_HEIDONG = 6
};

using ResourceType::mRESOURCE_TYPE_BEIDOU;
using ResourceType::mRESOURCE_TYPE_GAS;
using ResourceType::mRESOURCE_TYPE_HEIDONG;
using ResourceType::mRESOURCE_TYPE_SPAR;
using ResourceType::mRESOURCE_TYPE_TIANTI;
using ResourceType::mRESOURCE_TYPE_XINGSHI;

// An absent entry counts as none.
using ResourceAmounts = std::map<ResourceType, int64_t>;

inline constexpr std::string_view mREWARD_TYPE_ITEM = "item";
inline constexpr std::string_view mREWARD_TYPE_RESOURCE = "resource";
inline constexpr std::string_view mREWARD_TYPE_TEAM_EXP = "teamExp";
inline constexpr std::string_view mREWARD_TYPE_ENERGY = "energy";

inline constexpr std::pair<std::string_view, std::string_view> mREWARD_NAME_MAP[] = {{mREWARD_TYPE_ITEM, "物品"},
                                                                                     {mREWARD_TYPE_RESOURCE, "资源"},
                                                                                     {mREWARD_TYPE_TEAM_EXP, "经验"},
                                                                                     {mREWARD_TYPE_ENERGY, "动力"}};

// Only ever shown: the same reply's update changes the player. Its fields are the reward types above.
struct TypedRewardMap {
  ItemCounts item;
  ResourceAmounts resource;
  std::optional<int> teamExp;
  std::optional<int> energy;

  int64_t AmountOf(ResourceType type) const { return resource.contains(type) ? resource.at(type) : 0; }

  bool operator==(const TypedRewardMap&) const = default;
  TORMELIX_FIELDS(item, resource, teamExp, energy)
};

}  // namespace tormelix
