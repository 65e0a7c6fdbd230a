// The pop-up that tells what a reward has just given. It changes nothing; on closing it reveals a hero among the
// prizes.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "content/resource.h"
#include "screens/common/item_float_desc_widget.h"
#include "ui/window/window_base.h"

namespace tormelix::COMMON_REWARD_WINDOW {

using ResourcePairList = std::vector<std::pair<ResourceType, int64_t>>;

// The kinds of entry: an item, a resource by its type, or the player's experience or energy by their reward type.
inline constexpr int ITEM_REWARD_TYPE = 0;
inline constexpr int RESOURCE_REWARD_TYPE = 1;
inline constexpr int NOT_RESOURCE_NOT_ITEM_REWARD_TYPE = 2;
using RewardKey = std::variant<ResourceType, std::string_view>;

// The hero type ids that a reply says the player holds, from its map keyed by them; none where the reply has no map.
// What SetCurrentRoleMap takes.
template <class Held>
std::optional<std::set<int>> HeldRoleTypeIdsOf(const std::optional<std::map<int, Held>>& roles) {
  if (!roles) return std::nullopt;
  std::set<int> typeIds;
  for (const auto& [typeId, held] : *roles) typeIds.insert(typeId);
  return typeIds;
}

// Make it in the reply's callback, which runs before the reply's update: the heroes that the player has at that moment
// decide whether a hero among the prizes is new.
class clsCommonRewardMsgWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    ItemPairList ItemAmountArray = {};
    ResourceAmounts ResourceAmountMap = {};
    std::optional<int> ExpAmount = {};
    std::optional<int> EnergyAmount = {};
    std::optional<std::string> Title = {};
  };

  explicit clsCommonRewardMsgWindow(OCI oci);

  void SetRewardTitle(const std::optional<std::string>& title);
  // With false, the role type ids given to SetCurrentRoleMap decide instead; without any, no hero is revealed.
  void SetIsNpcShow(bool flag) { isNpcShow_ = flag; }
  void SetCurrentRoleMap(std::optional<std::set<int>> roleTypeIds) { currentRoleMap_ = std::move(roleTypeIds); }

  // More rows, whose items are from now on the ones in which a hero is looked for.
  void AddItems(ItemPairList items);
  // These add an icon and "+n" to the line below the rows, unless there is nothing to add. The id is a resource type
  // for RESOURCE_REWARD_TYPE and a reward type for NOT_RESOURCE_NOT_ITEM_REWARD_TYPE; items have no place there.
  void AddSingleResource(int kind, RewardKey id, int64_t amount);
  void AddResources(const ResourcePairList& resources);
  void AddGasResource(int64_t amount) { AddSingleResource(RESOURCE_REWARD_TYPE, mRESOURCE_TYPE_GAS, amount); }
  void AddSparResource(int64_t amount) { AddSingleResource(RESOURCE_REWARD_TYPE, mRESOURCE_TYPE_SPAR, amount); }
  void AddExpReward(int amount) { AddSingleResource(NOT_RESOURCE_NOT_ITEM_REWARD_TYPE, mREWARD_TYPE_TEAM_EXP, amount); }
  void AddEnergyReward(int amount) {
    AddSingleResource(NOT_RESOURCE_NOT_ITEM_REWARD_TYPE, mREWARD_TYPE_ENERGY, amount);
  }

 private:
  void Init() override;
  void afterClose() override;

  ItemPairList listCells() const;
  void addRows(const ItemPairList& cells);
  void fitRows();
  void addGain(std::string_view icon, int64_t amount);
  void revealHero() const;

  OCI reward_;
  bool isNpcShow_ = true;
  std::set<int> rolesAtCreation_;
  std::optional<std::set<int>> currentRoleMap_;
};

// Create({.ItemAmountArray = ChangeRewardFormat(map.item), .Title = "..."}) is not yet open.
std::shared_ptr<clsCommonRewardMsgWindow> Create(clsCommonRewardMsgWindow::OCI reward);
std::shared_ptr<clsCommonRewardMsgWindow> Open(clsCommonRewardMsgWindow::OCI reward);

ItemPairList ChangeRewardFormat(const ItemCounts& items);

// The role type ids of the player's heroes now.
std::set<int> CurrentRoleTypeIds();
// Opens the reveal of the first hero card among the items, if any: as new unless `owned` holds the hero, else with the
// pieces that it turns into.
void RevealFirstHero(const ItemPairList& items, const std::set<int>& owned);
// Of two pairs of one type, the later counts.
ResourceAmounts ChangeResourceFormat(const ResourcePairList& resources);

}  // namespace tormelix::COMMON_REWARD_WINDOW
