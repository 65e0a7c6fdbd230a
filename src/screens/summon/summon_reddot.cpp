/*
 * Keeps the summon red dots in step with the player. RedDotActive() adds a badge and, for a player
 * not followed yet, attaches listeners to the player, its items and its roles. Each of those
 * events ends in refreshBadges(), which has checkRedDotActive() compute the flags anew, store and
 * announce the differences, and then updates the badges that still exist. The flags, the badges
 * and the id of the followed player share one module state.
 */
#include "screens/summon/summon_reddot.h"

#include <vector>

#include "content/rules/summon_reddot.h"
#include "core/event.h"
#include "core/import.h"
#include "engine/node.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/common/features.h"
#include "ui/reddot.h"

namespace tormelix::ROLE_SUMMON_WINDOW {
namespace {

constexpr std::string_view kBaseStarKey = "mainBall";

struct State {
  std::map<int, bool> redDotRoleIdMap;
  std::map<int, bool> redDotSkillIdMap;
  // The player whose events are followed, and the badges that follow them.
  ObjectId followed = 0;
  std::vector<std::weak_ptr<engine::Node>> badges;
};

State& state() { return ModuleState<State>(); }

// Absent is not false: a flag is announced the first time it is known.
template <class Dot>
void store(std::map<int, bool>& stored, const std::map<int, bool>& fresh, EventType<Dot> type) {
  USER::clsUser& player = USER::GetPlayer();
  for (const auto& [id, flag] : fresh) {
    const auto [entry, added] = stored.try_emplace(id, flag);
    if (!added && entry->second == flag) continue;
    // Stored before the event goes out, so a listener that asks IsRoleDotted() or IsSkillDotted()
    // about this id gets the new flag. An id that was false and stays false is silent, while a new
    // id is announced even when it is false.
    entry->second = flag;
    player.DispatchEvent(type, {id, flag});
  }
}

void refreshBadges() {
  // The check runs even when no badge is left, because it also updates the stored flags and tells
  // the cards about changes.
  const bool active = checkRedDotActive();
  // Nodes that are gone are removed first, so that each lock() below has a node to return.
  std::erase_if(state().badges, [](const auto& badge) { return badge.expired(); });
  for (const auto& badge : state().badges) REDDOT::UpdateNodeStatusByKey(*badge.lock(), kBaseStarKey, active);
}

void followItem(USER::clsUser& player, ITEM::clsItem& item) {
  player.AddEventListener(item, ITEM::EVENT_ITEM_UPDATE, [] { refreshBadges(); });
}

void followRole(USER::clsUser& player, ROLE::clsRole& role) {
  player.AddEventListener(role, ROLE::EVENT_ROLE_UPDATE, [] { refreshBadges(); });
  player.AddEventListener(role, ROLE::EVENT_ROLE_EQUIPMENT_EQUIP, [] { refreshBadges(); });
}

// The listeners belong to the player, so they last as long as it does, and an item's as long as the item.
void follow(USER::clsUser& player) {
  state().followed = player.GetOId();
  for (const auto& [typeId, item] : player.GetItemList()) followItem(player, *item);
  for (const auto& [typeId, role] : player.GetRoleList()) followRole(player, *role);
  // An item or role that appears later needs its own listener here; otherwise its creation would
  // refresh the badges but its later updates would not.
  player.AddEventListener(player, USER::EVENT_ITEM_CREATE, [&player](int typeId) {
    if (const auto item = player.FindItem(typeId)) followItem(player, *item);
    refreshBadges();
  });
  player.AddEventListener(player, USER::EVENT_ROLE_CREATE, [&player](const std::shared_ptr<ROLE::clsRole>& role) {
    if (role) followRole(player, *role);
    refreshBadges();
  });
  player.AddEventListener(player, USER::EVENT_USER_UPDATE, [] { refreshBadges(); });
}

}  // namespace

bool checkRedDotActive() {
  const SummonRedDots dots = CheckSummonRedDots(GetTables(), USER::GetPlayer().GetSaveData());
  store(state().redDotRoleIdMap, dots.roles, REDDOT_ROLE_REFRESH_EVENT);
  store(state().redDotSkillIdMap, dots.starSkills, REDDOT_STARSKLL_REFRESH_EVENT);
  REDDOT::SetActive("Hero_list", dots.heroList);
  REDDOT::SetActive("SSkill_list", dots.starSkillList);
  return dots.any;
}

void RedDotActive(engine::Node& node) {
  USER::clsUser& player = USER::GetPlayer();
  // Listeners are attached once for each followed player, so a second node for the same player
  // only adds a badge. A different player drops the whole state, flags included, and the check
  // below then announces every flag afresh.
  if (state().followed != player.GetOId()) {
    state() = {};
    follow(player);
  }
  state().badges.push_back(engine::Share(node));
  REDDOT::UpdateNodeStatusByKey(node, kBaseStarKey, checkRedDotActive());
}

const std::map<int, bool>& getRedDotRoleIdMap() { return state().redDotRoleIdMap; }
const std::map<int, bool>& getRedDotSkillIdMap() { return state().redDotSkillIdMap; }

bool IsRoleDotted(int roleId) {
  const auto found = state().redDotRoleIdMap.find(roleId);
  return found != state().redDotRoleIdMap.end() && found->second;
}

bool IsSkillDotted(int skillId) {
  const auto found = state().redDotSkillIdMap.find(skillId);
  return found != state().redDotSkillIdMap.end() && found->second;
}

void Init() {
  FEATURES::Register(FEATURES::Feature<engine::Node&>{"ROLE_SUMMON_WINDOW.RedDotActive"},
                     [](engine::Node& node) { RedDotActive(node); });
}

}  // namespace tormelix::ROLE_SUMMON_WINDOW
