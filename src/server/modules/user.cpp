// Server modules USER, USER_SKILLPOINT, SKILL and USER_SKILL: what the player buys and regains for itself.
#include "content/messages/user.h"

#include "content/messages/skill.h"
#include "content/messages/user_skill.h"
#include "content/messages/user_skillpoint.h"
#include "content/rules/player_stock.h"
#include "content/tables/skill_table.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::user;
using msg::skill::GainStarSkill;
using msg::user_skill::StarSkillUp;
using msg::user_skillpoint::BuySkillPoint;
using msg::user_skillpoint::SkillPointAdd;

// Counts and charges the day's next step of a price ladder.
const PurchaseRow& climb(Context& context, const Sheet<int, PurchaseRow>& ladder, VIPFunc limit, int& count,
                         std::optional<int64_t>& time) {
  count = CountToday(count, time, context.clock.DayBegin(context.now)) + 1;
  // A clock put back goes on counting the later day.
  time = std::max(time.value_or(context.now), context.now);
  Require(count <= VipAllowance(context, limit), "今日次数已用完！");
  const PurchaseRow& row = ladder.At(count);
  Pay(context, ResourceType::mRESOURCE_TYPE_SPAR, row.Cash);
  return row;
}

int drawMultiple(Random& random) {
  const double draw = random.Fraction();
  if (draw < 0.02) return 10;
  return draw < 0.2 ? 2 : 1;
}

BuyGold::Reply buyGold(const BuyGold&, Context& context) {
  const PurchaseRow& row = climb(context, context.tables.Get<UserTable>().BuyGold, VIPFunc::MoneyToGas,
                                 context.save.GoldBuyCnt, context.save.GoldBuyTime);
  const int multiple = drawMultiple(context.random);
  Grant(context, {.resource = {{ResourceType::mRESOURCE_TYPE_GAS, int64_t{row.Gold} * multiple}}});
  Tally(context, Deed::BuyGas);
  return {.multiple = multiple};
}

BuyEnergy::Reply buyEnergy(const BuyEnergy&, Context& context) {
  const PurchaseRow& row = climb(context, context.tables.Get<UserTable>().BuyEnergy, VIPFunc::EnergyReload,
                                 context.save.EnergyBuyCnt, context.save.EnergyBuyTime);
  Grant(context, {.energy = row.Energy});
  return {.addEnergy = row.Energy};
}

// The points and the time that the client has worked out are not believed.
SkillPointAdd::Reply addSkillPoints(const SkillPointAdd&, Context& context) {
  UserSaveData& save = context.save;
  const Regeneration regained =
      Regenerate(context.tables.Get<UserTable>().SkillPointRate(), save.SkillPointTime, context.now);
  save.SkillPoint = CappedAdd(save.SkillPoint, regained.amount, VipAllowance(context, VIPFunc::SkillPointUpperLimit));
  save.SkillPointTime = regained.time;
  return {.changed = regained.amount > 0};
}

// Priced by the day's ladder; what the client sends as the price is not believed. The points that have grown back are
// counted first: bought points may pass the limit, and above it nothing grows, so they would be lost.
BuySkillPoint::Reply buySkillPoints(const BuySkillPoint&, Context& context) {
  UserSaveData& save = context.save;
  std::optional<int64_t> time = save.SkillPointBuyTime;
  const PurchaseRow& row = climb(context, context.tables.Get<UserTable>().BuyNPCSkillP, VIPFunc::SkillPointReload,
                                 save.SkillPointBuyCnt, time);
  save.SkillPointBuyTime = time;
  SettleSkillPoints(context);
  save.SkillPoint += row.NPCSkillP;
  return {.ok = true};
}

GainStarSkill::Reply gainStarSkill(const GainStarSkill& request, Context& context) {
  const StarSkillRow* row = context.tables.Get<SkillTable>().StarSkill.Find(request.skillId);
  Require(row && !context.save.StarSkillGrades.contains(request.skillId), "不能激活这个星球技能");
  Pay(context, row->SummonRequirement);
  context.save.StarSkillGrades[request.skillId] = 1;
  return {.starSkillGrade = 1};
}

// The price is the table's for the grade that the star skill has, whatever the client sent.
StarSkillUp::Reply raiseStarSkill(const StarSkillUp& request, Context& context) {
  UserSaveData& save = context.save;
  const auto owned = save.StarSkillGrades.find(request.skillId);
  Require(owned != save.StarSkillGrades.end(), "还没有这个星球技能");
  Require(owned->second < save.Level, "星球技能等级不能超过指挥官等级");
  const StarSkillUpRow* price = context.tables.Get<UserTable>().StarSkillUp.Find(owned->second);
  Require(price != nullptr, "星球技能已是最高等级");
  Require(save.TechPoint >= price->SSPoint, "科技点不足");
  save.TechPoint -= price->SSPoint;
  ++owned->second;
  Tally(context, Deed::RaiseStarSkill);
  return {.ok = true};
}

}  // namespace

void AddUserHandlers(Handlers& handlers) {
  handlers.Add(buyGold);
  handlers.Add(buyEnergy);
  handlers.Add(addSkillPoints);
  handlers.Add(buySkillPoints);
  handlers.Add(gainStarSkill);
  handlers.Add(raiseStarSkill);
}

}  // namespace tormelix::server
