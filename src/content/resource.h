// The currencies, and a reward as a server reports it once granted. Both are shared with the server's data.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "content/requirement.h"

namespace tormelix {

enum class ResourceType { Gas = 1, Spar = 2, ZodiacCoin = 3, DipperCoin = 4, LadderMedal = 5, BlackHoleCrystal = 6 };

inline constexpr ResourceType mRESOURCE_TYPE_GAS = ResourceType::Gas;
inline constexpr ResourceType mRESOURCE_TYPE_SPAR = ResourceType::Spar;
inline constexpr ResourceType mRESOURCE_TYPE_XINGSHI = ResourceType::ZodiacCoin;
inline constexpr ResourceType mRESOURCE_TYPE_BEIDOU = ResourceType::DipperCoin;
inline constexpr ResourceType mRESOURCE_TYPE_TIANTI = ResourceType::LadderMedal;
inline constexpr ResourceType mRESOURCE_TYPE_HEIDONG = ResourceType::BlackHoleCrystal;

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
