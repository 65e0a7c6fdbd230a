// Spending on heroes: summoning, experience, stars and qualities.
#include <fmt/format.h>

#include "content/messages/role.h"
#include "content/rules/role_upgrade.h"
#include "content/tables/equipment_table.h"
#include "core/import.h"
#include "net/network.h"
#include "player/item.h"
#include "player/role.h"
#include "player/server_data.h"
#include "player/user.h"
#include "ui/window/msg_box.h"

namespace tormelix::ROLE {
namespace {

bool pay(const Requirement& cost, const std::function<void()>& onItemShort = {}) {
  USER::clsUser& user = USER::GetPlayer();
  if (!CheckRequirement(user, cost, onItemShort)) return false;
  ConsumeRequirement(user, cost);
  return true;
}

bool checkAgainstBag(int roleTypeId, bool (*check)(const Tables&, const RoleSaveData&, const ItemCounts& bag)) {
  const USER::clsUser& user = USER::GetPlayer();
  const auto role = user.FindRole(roleTypeId);
  return role && check(GetTables(), role->Snapshot(), user.GetSaveData().Bag());
}

}  // namespace

void clsRole::AddExp(int64_t exp) {
  const LevelProgress reached = AddRoleExp(GetConfig(), {GetLevel(), GetExp()}, exp, USER::GetPlayer().GetLevel());
  SetLevel(reached.level);
  SetExp(reached.exp);
}

bool clsRole::Expup(const ItemCounts& items, LevelProgress before) {
  if (!pay({.item = items})) return false;
  // The feeding window closes as it hands them in, so the screen is not held for the answer. A refusal has changed
  // nothing on the server, and its reply brings back the true stock of items.
  const auto putBack = IfAlive(this, [this, before] {
    SetLevel(before.level);
    SetExp(before.exp);
  });
  SendUnlessRefused(
      msg::role::Expup{.roleTypeId = GetTypeId(), .items = items}, [](const auto&) {}, putBack,
      NETWORK::Mask::Unmasked);
  return true;
}

bool clsRole::Starup(const std::function<void()>& onItemShort, std::function<void()> onSuccess) {
  const Requirement* cost = GetConfig().StarupRequirement.Find(GetStar());
  if (!cost || !CheckRequirement(USER::GetPlayer(), *cost, onItemShort)) return false;

  // A reply may change the stock while the box is open, so paying checks again.
  const auto starUp = [this, cost, onSuccess = std::move(onSuccess)] {
    if (!pay(*cost)) return;
    const int star = GetStar();
    AddStar(1);
    // The effect and the result wait for the server, so that a refused star is never celebrated.
    SendUnlessRefused(
        msg::role::Starup{GetTypeId()},
        [onSuccess](const auto&) {
          if (onSuccess) onSuccess();
        },
        IfAlive(this, [this, star] { SetStar(star); }));
  };
  MSG_BOX::Ask(fmt::format("您确定要花费{}燃气进行蜕变吗？", cost->gold), IfAlive(this, starUp));
  return true;
}

bool clsRole::CheckQualityup() const {
  const Requirement* cost = GetConfig().QualityupRequirement.Find(GetQuality());
  return cost && CheckRequirement(USER::GetPlayer(), *cost) && IsFullyEquipped(GetTables(), Snapshot());
}

bool clsRole::Qualityup(std::function<void()> onDone, std::function<void()> onRefused) {
  if (!CheckQualityup()) return false;
  ConsumeRequirement(USER::GetPlayer(), GetConfig().QualityupRequirement.At(GetQuality()));
  const RoleSaveData before = Snapshot();
  while (!equipmentList_.empty()) TakeOff(equipmentList_.begin()->first);
  AddQuality(1);
  // A refused evolution keeps the pieces: they are worn again before the quality goes back, so that what follows the
  // quality finds them.
  const auto putBack = IfAlive(this, [this, before, onRefused = std::move(onRefused)] {
    for (const auto& [slot, piece] : before.Equipment) Wear(piece);
    SetQuality(before.Quality);
    if (onRefused) onRefused();
  });
  SendUnlessRefused(
      msg::role::Qualityup{GetTypeId()},
      [onDone = std::move(onDone)](const auto&) {
        if (onDone) onDone();
      },
      putBack);
  return true;
}

std::optional<int64_t> clsRole::GetSkillGradeupRequirement(int skillTypeId) const {
  return tormelix::GetSkillGradeupRequirement(GetTables(), *record_, skillTypeId);
}

// Items come first: gas can be bought on the spot, so it is only offered when it is all that is missing.
bool CheckRequirement(USER::clsUser& user, const Requirement& cost, const std::function<void()>& onItemShort) {
  if (HasItems(user.GetSaveData().Bag(), cost.item)) return cost.gold == 0 || user.CheckGold(cost.gold);
  if (onItemShort) onItemShort();
  return false;
}

void ConsumeRequirement(USER::clsUser& user, const Requirement& cost) {
  for (const auto& [typeId, count] : cost.item) {
    if (const auto item = user.FindItem(typeId)) item->SubAmount(count);
  }
  if (cost.gold != 0) user.SubGold(cost.gold);
}

void Summon(int roleTypeId) {
  if (pay(GetRoles().At(roleTypeId).SummonRequirement)) NETWORK::Send(msg::role::Summon{roleTypeId});
}

bool CheckStarUp(int roleTypeId) { return checkAgainstBag(roleTypeId, tormelix::CheckStarUp); }

bool CheckQualityUp(int roleTypeId) {
  const auto role = USER::GetPlayer().FindRole(roleTypeId);
  return role && std::ssize(role->GetEquipmentList()) == EQUIPMENT_NUM;
}

bool CheckEquip(int roleTypeId) { return checkAgainstBag(roleTypeId, tormelix::CheckEquip); }

}  // namespace tormelix::ROLE
