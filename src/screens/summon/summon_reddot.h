// The summon red dots as the client keeps them: the flags of every unit and star skill, the events that announce each
// change on the player, and the keys "Hero_list" and "SSkill_list". The base star starts them.
#pragma once

#include <map>

#include "core/event_type.h"

namespace tormelix::engine {
class Node;
}

namespace tormelix::ROLE_SUMMON_WINDOW {

struct RoleDot {
  int roleId = 0;
  bool bActive = false;
};
struct SkillDot {
  int skillId = 0;
  bool bActive = false;
};

// On the player, once for each flag that changes; the first check announces every one.
inline constexpr EventType<RoleDot> REDDOT_ROLE_REFRESH_EVENT{"reddot_role_refresh"};
inline constexpr EventType<SkillDot> REDDOT_STARSKLL_REFRESH_EVENT{"reddot_starskill_refresh"};

// The badge of the cards, which have no layout of their own.
inline constexpr std::string_view kCardRedDot = "summon_role";

// Shows the "mainBall" badge on the node, and keeps it and the flags current from then on.
void RedDotActive(engine::Node& node);

// Stores the new flags, announces the changes and sets the two keys. True when anything can be done.
bool checkRedDotActive();

// Empty until the first check. A card shows no badge for an id without an entry.
const std::map<int, bool>& getRedDotRoleIdMap();
const std::map<int, bool>& getRedDotSkillIdMap();
bool IsRoleDotted(int roleId);
bool IsSkillDotted(int skillId);

// Registers the base star's badge as the feature "ROLE_SUMMON_WINDOW.RedDotActive".
void Init();

}  // namespace tormelix::ROLE_SUMMON_WINDOW
