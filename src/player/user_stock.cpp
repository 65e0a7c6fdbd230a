// What the player spends and buys: resources, energy, skill points and star skills.
#include "base/lookup.h"
#include "content/messages/skill.h"
#include "content/messages/user.h"
#include "content/messages/user_skillpoint.h"
#include "content/rules/player_stock.h"
#include "content/tables/skill_table.h"
#include "content/tables/vip_table.h"
#include "core/import.h"
#include "core/log.h"
#include "core/time.h"
#include "core/timer.h"
#include "player/purchase_screens.h"
#include "player/role.h"
#include "player/server_data.h"
#include "player/user.h"
#include "ui/window/msg_box.h"

namespace tormelix::USER {
namespace {

using Action = std::function<void()>;

// The service is looked up when the action runs, not when it is made, so an action kept by a
// message box does nothing if there are no purchase screens by then.
Action opening(void (PurchaseScreens::*open)()) {
  return [open] {
    if (const auto screens = Service<PurchaseScreens>()) (*screens.*open)();
  };
}

// Runs the action from a timer with no delay instead of inside the callback of the box that asked.
Action afterTheBoxHasGone(Action action) {
  return [action = std::move(action)] { TIMER::CallOnce(0, action); };
}

void showShortage(ResourceType type) {
  using enum ResourceType;
  switch (type) {
    case mRESOURCE_TYPE_GAS:
      return MSG_BOX::Ask("燃气不足。是否花费晶石换取燃气？", opening(&PurchaseScreens::OpenBuyGold));
    case mRESOURCE_TYPE_SPAR:
      return MSG_BOX::Ask("晶石不够，是否去充值？", afterTheBoxHasGone(opening(&PurchaseScreens::OpenStore)));
    case mRESOURCE_TYPE_XINGSHI: return MSG_BOX::Ask("星矢币不足", {});
    case mRESOURCE_TYPE_BEIDOU: return MSG_BOX::Ask("北斗币不足", {});
    case mRESOURCE_TYPE_TIANTI: return MSG_BOX::Ask("勇士勋章不足", {});
    case mRESOURCE_TYPE_HEIDONG: return MSG_BOX::Ask("黑洞磁晶不足", {});
  }
  // Reached by the types without a case above, since each case returns.
  MSG_BOX::Ask("", {});
}

RegenerationRate energyRate() { return GImport<UserTable>().EnergyRate(); }
RegenerationRate skillPointRate() { return GImport<UserTable>().SkillPointRate(); }

int allowance(const clsUser& user, VIPFunc privilege) {
  return GImport<VipTable>().Allowance(user.GetVipLevel(), privilege);
}

// Returns today's count and first resets a stale one in place. With a count of 3 and a time from
// yesterday evening, the count becomes 0 and the time becomes now; a time exactly at the start of
// today still belongs to today. Since both arguments are references into the save, the getters
// built on this can change the save and are not const.
int countOfToday(int& count, std::optional<int64_t>& time) {
  const int64_t now = TIME::GetTimeNow();
  if (!time || *time < TIME::GetDayBeginTime(now)) {
    count = 0;
    time = now;
  }
  return count;
}

// The limit itself is already too many: 2 of 3 can still buy, 3 of 3 cannot.
BuyCount standing(int count, int limit) { return {.canBuy = count < limit, .count = count, .limit = limit}; }

}  // namespace

// The update is built before the write, because `from` must hold the old value. Listeners are told
// last and so find the new amount in the save.
void clsUser::SetResourceByType(ResourceType type, int64_t value) {
  const ResourceUpdate update{.key = type, .from = Lookup(save_->ResourceMap, type), .to = value};
  save_->ResourceMap[type] = value;
  DispatchEvent(EVENT_RESOURCE_UPDATE, update);
}

// Having exactly the value is enough. This tests and, on a shortage, shows the box; it takes
// nothing from the player.
bool clsUser::CheckResource(ResourceType type, int64_t value) {
  if (GetResourceByType(type) >= value) return true;
  showShortage(type);
  return false;
}

int clsUser::GetEnergyLimit() const { return GImport<UserTable>().GetEnergyLimit(GetLevel()); }

int clsUser::GetEnergyUnitTime() const { return energyRate().seconds; }

void clsUser::SetEnergy(int value) {
  // std::exchange stores the new value and hands back the old one for the event, so the save is up
  // to date before a listener runs.
  DispatchEvent(EVENT_ENERGY_UPDATE, {.from = std::exchange(save_->Energy, value), .to = value});
}

void clsUser::AddEnergy(int64_t delta, bool limited) {
  SetEnergy(CappedAdd(GetEnergy(), delta, limited ? GetEnergyLimit() : kNoLimit));
}

bool clsUser::CheckEnergy(int value) {
  if (GetEnergy() >= value) return true;
  MSG_BOX::Ask("动力不足，是否花费晶石购买动力？", afterTheBoxHasGone(opening(&PurchaseScreens::OpenBuyEnergy)));
  return false;
}

// The time is saved before the energy is added, because AddEnergy sends an event: a listener that
// called this again would otherwise be credited for the same span twice. A gain of 0 still goes
// through SetEnergy and sends the event.
void clsUser::UpdateEnergy() {
  const Regeneration regained = Regenerate(energyRate(), GetEnergyTime(), TIME::GetTimeNow());
  save_->EnergyTime = regained.time;
  AddEnergy(regained.amount, true);
}

int clsUser::GetSkillPointLimit() const { return allowance(*this, VIPFunc::SkillPointUpperLimit); }
int clsUser::GetSkillPointAddTimeUnit() const { return skillPointRate().seconds; }
int clsUser::GetSkillPointAddNumberUnit() const { return skillPointRate().amount; }

// At or above the limit no point is on its way, and the answer is 0 without looking at the time.
int clsUser::GetSkillPointUpLeftTime() const {
  if (GetSkillPoint() >= GetSkillPointLimit()) return 0;
  return SecondsToNextStep(skillPointRate(), GetSkillPointTime(), TIME::GetTimeNow());
}

void clsUser::AddSkillPoint(int64_t delta, bool limited) {
  SetSkillPoint(CappedAdd(GetSkillPoint(), delta, limited ? GetSkillPointLimit() : kNoLimit));
}

// Stops at zero: taking 5 from 3 leaves 0, not -2.
void clsUser::SubSkillPoint(int delta) { SetSkillPoint(std::max(GetSkillPoint() - delta, 0)); }

// Unlike UpdateEnergy, this asks the server first. Nothing is sent when no point has been
// regained, and the save stays as it is until a reply with `changed` set. The amount and time are
// captured by value, so the reply applies exactly what was sent, even if the clock has moved on.
void clsUser::GetSkillPointInitInfo() {
  const Regeneration regained = Regenerate(skillPointRate(), GetSkillPointTime(), TIME::GetTimeNow());
  if (regained.amount <= 0) return;
  NETWORK::Send(msg::user_skillpoint::SkillPointAdd{.points = regained.amount, .time = regained.time},
                [self = Ref(this), regained](const auto& reply) {
                  if (!reply.changed) return;
                  // The time goes first, so that whoever reacts to the new points already finds
                  // the span accounted for.
                  self->SetSkillPointTime(regained.time);
                  self->AddSkillPoint(regained.amount, true);
                });
}

bool clsUser::CanPlanetSkillUp(int skillId) const { return tormelix::CanPlanetSkillUp(GetTables(), *save_, skillId); }

// The role requirement is tested before anything is sent. The grade comes from the reply and is
// stored before the callback runs, so the callback can read the new grade from the player; an
// empty callback is allowed.
void clsUser::GainStarSkill(int skillId, std::function<void()> callback) {
  if (!ROLE::CheckRequirement(*this, GImport<SkillTable>().StarSkill.At(skillId).SummonRequirement)) return;
  SendUnlessRefused(msg::skill::GainStarSkill{skillId},
                    [self = Ref(this), skillId, callback = std::move(callback)](const auto& reply) {
                      self->save_->StarSkillGrades[skillId] = reply.starSkillGrade;
                      if (callback) callback();
                    });
}

int clsUser::GetGoldBuyCnt() { return countOfToday(save_->GoldBuyCnt, save_->GoldBuyTime); }
int clsUser::GetEnergyBuyCnt() { return countOfToday(save_->EnergyBuyCnt, save_->EnergyBuyTime); }

BuyCount clsUser::CheckGoldBuyCnt() { return standing(GetGoldBuyCnt(), allowance(*this, VIPFunc::MoneyToGas)); }
BuyCount clsUser::CheckEnergyBuyCnt() { return standing(GetEnergyBuyCnt(), allowance(*this, VIPFunc::EnergyReload)); }

// `n` is the number of the purchase about to be made: after 2 today it is 3, and row 3 sets the
// price. The tests run from left to right, so row->Cash is read only once the row is known to
// exist. The count goes up when the reply comes, before the callback. `row` is kept as a pointer,
// so the table's row must still be there at that time.
void clsUser::BuyGold(std::function<void(const GoldPurchase&)> callback) {
  const int n = GetGoldBuyCnt() + 1;
  const PurchaseRow* row = GetBuyGoldInfo(n);
  if (!row || !CheckGoldBuyCnt().canBuy || !CheckCash(row->Cash)) return;
  SendUnlessRefused(msg::user::BuyGold{},
                    [self = Ref(this), n, row, callback = std::move(callback)](const auto& reply) {
                      self->save_->GoldBuyCnt = n;
                      if (callback) callback({.multiple = reply.multiple, .cash = row->Cash, .gold = row->Gold});
                    });
}

// Follows the steps of BuyGold with the energy table and limit. The reply's addEnergy is passed to
// the callback; the field written here is the day's count.
void clsUser::BuyEnergy(std::function<void(int addEnergy)> callback) {
  const int n = GetEnergyBuyCnt() + 1;
  const PurchaseRow* row = GetBuyEnergyInfo(n);
  if (!row || !CheckEnergyBuyCnt().canBuy || !CheckCash(row->Cash)) return;
  SendUnlessRefused(msg::user::BuyEnergy{}, [self = Ref(this), n, callback = std::move(callback)](const auto& reply) {
    self->save_->EnergyBuyCnt = n;
    GPrintf("energy purchases today: {}", n);
    if (callback) callback(reply.addEnergy);
  });
}

// Compares the starts of the two days, so a saved time on any other day, earlier or later, resets
// the count, whereas countOfToday resets for an earlier day. The reset goes through
// SetSkillPointBuyCnt instead of writing the field.
int clsUser::GetSkillPointBuyActualCount() {
  const int64_t now = TIME::GetTimeNow();
  const std::optional<int64_t> counted = save_->SkillPointBuyTime;
  if (!counted || TIME::GetDayBeginTime(*counted) != TIME::GetDayBeginTime(now)) {
    // The time first: a listener of the count may ask again.
    save_->SkillPointBuyTime = now;
    SetSkillPointBuyCnt(0);
  }
  return GetSkillPointBuyCnt();
}

int clsUser::GetSkillPointBuyCountLimit() const { return allowance(*this, VIPFunc::SkillPointReload); }

}  // namespace tormelix::USER
