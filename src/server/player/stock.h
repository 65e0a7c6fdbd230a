// What a request may take from the player. Whatever it lacks refuses the request.
#pragma once

#include "content/battle_array.h"
#include "content/tables/vip_table.h"
#include "server/game/context.h"

namespace tormelix::server {

RoleSaveData& OwnRole(Context& context, int roleTypeId);

// Only what the player owns, in cells that its level opens, one unit a cell.
void CheckFormation(const Context& context, const BattleArray& troop);

// A plan's star skills, slot to id, as the player may field them: only skills that it owns, each once, in slots 1 to
// `SKILL_CNT`. Each comes with the grade that the player has of it.
std::map<int, std::pair<int, int>> FieldStarSkills(const Context& context, const std::map<int, int>& idBySlot);

int VipAllowance(const Context& context, VIPFunc privilege);

// Adds the skill points that have come back up to now. At the limit the clock stands at now, so that a point spent
// from the limit comes back a whole step later.
void SettleSkillPoints(Context& context);

void Pay(Context& context, const Requirement& cost);
void Pay(Context& context, ResourceType resource, int64_t amount);
void PayEnergy(Context& context, int amount);

}  // namespace tormelix::server
