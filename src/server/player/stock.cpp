/*
 * Checks what a request asks for against the save, and takes the price from it. The checks of
 * formations and star skills change nothing, while the payments and the settling of skill points
 * write to the save directly. Costs are taken one after another, so a refusal may come when
 * earlier items are already gone from the save in memory; a refused request must not have it
 * stored.
 */
#include "server/player/stock.h"

#include "content/rules/formation_cells.h"
#include "content/rules/player_stock.h"
#include "content/tables/role_table.h"
#include "content/tables/sell_table.h"
#include "content/tables/user_table.h"
#include "server/player/tally.h"

namespace tormelix::server {

RoleSaveData& OwnRole(Context& context, int roleTypeId) {
  Require(context.save.Role.contains(roleTypeId), "还没有这个兵种");
  return context.save.Role.at(roleTypeId);
}

int VipAllowance(const Context& context, VIPFunc privilege) {
  return context.tables.Get<VipTable>().Allowance(context.save.VipLevel, privilege);
}

void SettleSkillPoints(Context& context) {
  UserSaveData& save = context.save;
  const int limit = VipAllowance(context, VIPFunc::SkillPointUpperLimit);
  const Regeneration regained =
      Regenerate(context.tables.Get<UserTable>().SkillPointRate(), save.SkillPointTime, context.now);
  save.SkillPoint = CappedAdd(save.SkillPoint, regained.amount, limit);
  // Compares the points after the addition. With a limit of 10, 9 held and 3 regained, the clock
  // moves to now. Below the limit it takes the time from `Regenerate`, since now would discard the
  // time already waited toward the next point.
  save.SkillPointTime = save.SkillPoint >= limit ? context.now : regained.time;
}

void Pay(Context& context, const Requirement& cost) {
  auto& bag = context.save.Item;
  for (const auto& [typeId, count] : cost.item) {
    if (count == 0) continue;
    // Noted before the check, so that the item is on record even when the player lacks it.
    context.soughtItems.insert(typeId);
    const auto held = bag.find(typeId);
    // A negative count is refused, since subtracting it would add items.
    Require(count > 0 && held != bag.end() && held->second.Amount >= count, "物品不足");
    held->second.Amount -= count;
    // An item used up leaves the bag, so payment leaves no entry of 0 behind.
    if (held->second.Amount == 0) bag.erase(held);
  }
  Pay(context, ResourceType::mRESOURCE_TYPE_GAS, cost.gold);
}

void Pay(Context& context, ResourceType resource, int64_t amount) {
  // A cost of nothing ends here, before the currency is looked up or anything is tallied.
  if (amount == 0) return;
  const std::string& name = context.tables.Get<SellTable>().CoinType.At(resource).Name;
  Require(amount > 0 && context.save.AmountOf(resource) >= amount, name + "不足");
  context.save.ResourceMap[resource] -= amount;
  if (resource == ResourceType::mRESOURCE_TYPE_SPAR) Tally(context, Deed::SpendCrystal, amount);
}

void PayEnergy(Context& context, int amount) {
  Require(amount >= 0 && context.save.Energy >= amount, "动力不足");
  context.save.Energy -= amount;
}

void CheckFormation(const Context& context, const BattleArray& troop) {
  const std::set<int> open = GRID::UnlockedCells(context.tables.Get<UserTable>(), context.save.Level);
  std::set<int> taken;
  for (const auto& [cell, typeId] : troop.RoleIdMap) {
    Require(context.save.Role.contains(typeId), "还没有这个兵种");
    const RoleRow& row = context.tables.Get<RoleTable>().Role.At(typeId);
    const std::vector<int> covered = GRID::CoveredCells(GRID::Cell::At(cell), row.InitCapacity);
    Require(GRID::IsCellIndex(cell) && !covered.empty() && GRID::Cell::At(cell).floor == row.AirGround, "阵位不可用");
    // A unit claims every cell it covers, so two units clash as soon as one cell overlaps, even if
    // they are placed at different cells.
    for (const int index : covered) Require(open.contains(index) && taken.insert(index).second, "阵位不可用");
  }
}

std::map<int, std::pair<int, int>> FieldStarSkills(const Context& context, const std::map<int, int>& idBySlot) {
  std::map<int, std::pair<int, int>> fielded;
  std::set<int> taken;
  for (const auto& [slot, skillId] : idBySlot) {
    Require(slot >= 1 && slot <= SKILL_CNT, "星技位置不可用");
    const auto grade = context.save.StarSkillGrades.find(skillId);
    Require(grade != context.save.StarSkillGrades.end(), "还没有这个星技");
    // Slots are unique as map keys but skills are not: slots 1 and 2 both holding skill 7 are
    // refused at the second.
    Require(taken.insert(skillId).second, "同一星技只能上阵一次");
    fielded[slot] = *grade;
  }
  return fielded;
}

}  // namespace tormelix::server
