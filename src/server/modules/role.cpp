// Server module ROLE.
#include "content/messages/role.h"

#include "content/rules/enchant.h"
#include "content/rules/role_upgrade.h"
#include "content/tables/item_table.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::role;

// The type id comes from the saved unit, not from the request, so the callers fetch the unit
// through OwnRole before they ask for its row.
const RoleRow& rowOf(const Context& context, const RoleSaveData& role) {
  return context.tables.Get<RoleTable>().Role.At(role.TypeId);
}

Summon::Reply summon(const Summon& request, Context& context) {
  const RoleRow* row = context.tables.Get<RoleTable>().Role.Find(request.roleTypeId);
  // Enemy variants and summoned units share their model's cost, but the pieces are not theirs.
  Require(row && row->SummonRequirement.item.contains(kRolePieceBase + request.roleTypeId), "不能召唤这个兵种");
  // Checked before Pay, so asking again for a unit already owned does not reach the payment.
  Require(!context.save.Role.contains(request.roleTypeId), "已经拥有这个兵种");
  Pay(context, row->SummonRequirement);
  GrantRole(context, request.roleTypeId);
  return {};
}

// Trades items for experience. The whole request is paid in one call, then the loop adds up what
// the items are worth, and the sum is granted once.
Expup::Reply expup(const Expup& request, Context& context) {
  RoleSaveData& role = OwnRole(context, request.roleTypeId);
  Pay(context, {.item = request.items});
  int64_t exp = 0;
  for (const auto& [typeId, count] : request.items) {
    const ItemRow* item = context.tables.Get<ItemTable>().Item.Find(typeId);
    Require(item && item->Type == ItemType::TYPE_ROLE_EXP, "这个物品不能提供经验");
    // Widened to 64 bits before the multiplication, so that a large stack does not overflow an
    // int. An item without an Effect adds 0; three items of 100 and one of 500 give 800.
    exp += int64_t{item->Effect.value_or(0)} * count;
  }
  GrantRoleExp(context, role, exp);
  return {};
}

Starup::Reply starup(const Starup& request, Context& context) {
  RoleSaveData& role = OwnRole(context, request.roleTypeId);
  // The cost is keyed by the star the unit has now: the entry for 3 pays for the step from 3 to 4.
  // A star without an entry is the highest.
  const Requirement* cost = rowOf(context, role).StarupRequirement.Find(role.Star);
  Require(cost, "已经达到最高星级");
  Pay(context, *cost);
  ++role.Star;
  // Comes after the raise, so that the tally is taken with the new star in the save.
  TallyStanding(context);
  return {};
}

Qualityup::Reply qualityup(const Qualityup& request, Context& context) {
  RoleSaveData& role = OwnRole(context, request.roleTypeId);
  // Keyed by the present quality, as in starup; no entry means that there is no further step.
  const Requirement* cost = rowOf(context, role).QualityupRequirement.Find(role.Quality);
  Require(cost, "已经达到最高品质");
  Require(IsFullyEquipped(context.tables, role), "装备还没有穿齐");
  Pay(context, *cost);

  int enchantPoints = 0;
  // The worn pieces are used up by the step, but their enchant points are refunded as items. The
  // sum over all slots has to be taken before Equipment is cleared, or the refund would be worked
  // out from nothing.
  for (const auto& [slot, piece] : role.Equipment) enchantPoints += GetFumoPointTotal(context.tables, piece);
  Grant(context, {.item = GetFumoReturn(context.tables, enchantPoints)});
  role.Equipment.clear();
  ++role.Quality;
  // Needs the raised quality, because skills open by quality: skillUp compares the same value with
  // the skill's GetCondition.
  OpenSkills(rowOf(context, role), role);
  TallyStanding(context);
  return {};
}

// The price is the server's own, from the skill's curve; the client's is only what it showed.
SkillUp::Reply skillUp(const SkillUp& request, Context& context) {
  RoleSaveData& role = OwnRole(context, request.roleTypeId);
  const RoleRow& row = rowOf(context, role);
  const auto opening = row.GetCondition.find(request.skillTypeId);
  Require(opening != row.GetCondition.end(), "这个兵种没有这个技能");
  Require(role.Quality >= opening->second, "技能尚未解锁");
  // A skill without a stored grade counts as grade 1, so its first raise stores 2.
  const int grade = role.SkillGrades.contains(request.skillTypeId) ? role.SkillGrades.at(request.skillTypeId) : 1;
  // A skill's grade may reach the unit's level but not pass it: at level 10, grade 9 may still
  // rise to 10, and grade 10 is refused.
  Require(grade < role.Level, "请先升级角色");
  const std::optional<int64_t> price = GetSkillGradeupRequirement(context.tables, role, request.skillTypeId);
  Require(price, "技能已达到最高等级");
  // Brings the skill points up to date first, since the check and the deduction below work on the
  // stored number.
  SettleSkillPoints(context);
  Require(context.save.SkillPoint >= 1, "技能点不足！");
  Pay(context, ResourceType::mRESOURCE_TYPE_GAS, *price);
  context.save.SkillPoint -= 1;
  role.SkillGrades[request.skillTypeId] = grade + 1;
  Tally(context, Deed::RaiseUnitSkill);
  TallyStanding(context);
  return {.ok = true};
}

}  // namespace

void AddRoleHandlers(Handlers& handlers) {
  handlers.Add(summon);
  handlers.Add(expup);
  handlers.Add(starup);
  handlers.Add(qualityup);
  handlers.Add(skillUp);
}

}  // namespace tormelix::server
