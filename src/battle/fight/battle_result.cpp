/*
 * Keeps the damage statistics of a battle, by camp and then by type. PrepareDamageInfo lays out
 * the rows from a troop, and CreditDamage later adds to them through addTo, which creates none, so
 * a type that had no row is not counted.
 */
#include "battle/fight/battle_result.h"

#include "battle/fight/star_skill_entity.h"
#include "battle/fight/team.h"
#include "battle/fight/troop.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"

namespace tormelix {
namespace {

void addTo(std::map<int, DamageInfo>& rows, int typeId, double amount) {
  if (const auto row = rows.find(typeId); row != rows.end()) row->second.Damage += amount;
}

}  // namespace

CampDamage PrepareDamageInfo(const TROOP::clsTroop& troop) {
  CampDamage damage;
  for (const WARRIOR::clsWarrior* warrior : troop.GetAllWarriors()) {
    const BattleRole& role = warrior->GetRole();
    DamageInfo& row = damage.WarriorsDmg[role.typeId];
    // Three warriors of one type share a row with Amount 3; level, star and quality come from the
    // last of them, and Damage restarts at 0.
    row = {.Amount = row.Amount + 1, .Level = role.rank.level, .Star = role.rank.star, .Quality = role.rank.quality};
  }
  for (const SkillRef& skill : troop.GetSkillByType(SKILL::TYPE_MANUAL)) {
    damage.SkillsDmg[skill->GetTypeId()] = {.Level = skill->GetGrade()};
  }
  return damage;
}

void CreditDamage(DamageInfoMap& statistics, double amount, Entity& source) {
  const WARRIOR::clsWarrior* dealer = source.AsWarrior();
  // The camp is the master's too. Only one step up is taken, so a summon of a summon counts for
  // the middle one.
  Entity& credited = dealer && dealer->GetMaster() ? *dealer->GetMaster() : source;
  CampDamage& camp = statistics[credited.GetCamp()];
  if (const WARRIOR::clsWarrior* warrior = credited.AsWarrior()) {
    addTo(camp.WarriorsDmg, warrior->GetRole().typeId, amount);
  } else if (const auto* caster = dynamic_cast<STAR_SKILL_ENTITY::clsStarSkillEntity*>(&credited)) {
    addTo(camp.SkillsDmg, caster->GetSkillTypeId(), amount);
  }
}

}  // namespace tormelix
