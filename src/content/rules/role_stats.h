// A role's fighting values with its equipment, and the one score that sums them up.
#pragma once

#include <functional>

#include "content/save_data.h"
#include "content/tables/npc_table.h"

namespace tormelix {

struct EquipmentEffect;

// What one effect adds at an enchant level. Shares are always of the raw value, never of one another.
double EffectBonus(const EquipmentEffect& effect, int enchantLevel, double raw);

// What one worn piece adds to an attribute; nothing when its kind is unknown.
double EquipmentBonus(const Tables& tables, const EquipmentSaveData& piece, Attribute attribute, double raw);

// None for an attribute that roles do not have, and for an unknown role.
std::optional<double> AttrOf(const Tables& tables, const RoleSaveData& role, Attribute attribute);
std::optional<double> AttrOf(const Tables& tables, const NpcData& npc, Attribute attribute);

// What a troop's star skill adds to its combat, for each grade.
inline constexpr int kCombatPerStarSkillGrade = 100;

// `attr` answers with equipment and overrides included.
int64_t CombatPower(const std::function<double(Attribute)>& attr, int quality, const SkillGradeMap& skillGrades);
int64_t CombatPower(const Tables& tables, const RoleSaveData& role);
int64_t CombatPower(const Tables& tables, const NpcData& npc);

}  // namespace tormelix
