/*
 * Builds the camp's flags in one pass over the units and one over the star skills. In both,
 * ownership picks the test: something not yet had asks `CheckCanSummon`, something owned asks
 * whether it can grow. Each flag is stored under its id and then folded into the summary flags,
 * with `any` gathering from both passes.
 */
#include "content/rules/summon_reddot.h"

#include <algorithm>

#include "content/rules/player_stock.h"
#include "content/rules/role_upgrade.h"
#include "content/tables/skill_table.h"

namespace tormelix {
namespace {

constexpr int kLastListedId = 9999;
constexpr int kNeverListed[] = {1104, 1201};

// A fully equipped role is flagged whatever the bag holds.
bool canGrow(const Tables& tables, const RoleSaveData& role, const ItemCounts& bag) {
  return CheckStarUp(tables, role, bag) || IsFullyEquipped(tables, role) || CheckEquip(tables, role, bag);
}

// A plain unit counts for the hero list too, provided it has a race.
bool countsForHeroList(const RoleRow& row) {
  return row.CharType == CharKind::CHAR_TYPE_HERO || row.CharRace != Race::CHAR_RACE_NIL;
}

}  // namespace

bool IsCampListed(int typeId, const RoleRow& row) {
  return (row.CharType == CharKind::CHAR_TYPE_HERO || row.CharType == CharKind::CHAR_TYPE_NORMAL) &&
         typeId <= kLastListedId && std::ranges::count(kNeverListed, typeId) == 0;
}

bool CheckCanSummon(const Requirement& requirement, const ItemCounts& bag) {
  // Must come before the read below, since the first entry of an empty map cannot be dereferenced.
  if (requirement.item.empty()) return false;
  const auto& [pieces, needed] = *requirement.item.begin();
  return CountOf(bag, pieces) >= needed;
}

SummonRedDots CheckSummonRedDots(const Tables& tables, const UserSaveData& user) {
  SummonRedDots dots;
  // Built once, as both passes read the same bag.
  const ItemCounts bag = user.Bag();
  for (const auto& [typeId, row] : tables.Get<RoleTable>().Role) {
    const auto owned = user.Role.find(typeId);
    const bool flag =
        IsCampListed(typeId, row) &&
        (owned == user.Role.end() ? CheckCanSummon(row.SummonRequirement, bag) : canGrow(tables, owned->second, bag));
    // Stored even when false, so that every id of the table has an entry.
    dots.roles.emplace(typeId, flag);
    dots.heroList = dots.heroList || (flag && countsForHeroList(row));
    dots.any = dots.any || flag;
  }
  for (const auto& [skillId, row] : tables.Get<SkillTable>().StarSkill) {
    // An owned star skill depends on level and tech points, one not yet had on pieces in the bag.
    const bool flag = user.StarSkillGrades.contains(skillId) ? CanPlanetSkillUp(tables, user, skillId)
                                                             : CheckCanSummon(row.SummonRequirement, bag);
    dots.starSkills.emplace(skillId, flag);
    dots.starSkillList = dots.starSkillList || flag;
    dots.any = dots.any || flag;
  }
  return dots;
}

}  // namespace tormelix
