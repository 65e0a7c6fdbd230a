// A hero: one fieldable unit with its level, star, quality, skill grades and equipment. It may be the player's own,
// another player's, or made for one battle. Its fighting values are computed from the role table on demand.
//
// Spending on a hero is optimistic: the cost leaves the client's stock at once, and the reply sets the true amounts.
// When the server refuses, the player is told why and the hero goes back to what it was.
#pragma once

#include "content/rules/role_upgrade.h"
#include "content/save_data.h"
#include "content/tables/role_table.h"
#include "player/auto_binding.h"
#include "player/char.h"

namespace tormelix::EQUIPMENT {
class clsEquipment;
}
namespace tormelix::USER {
class clsUser;
}

namespace tormelix::ROLE {

struct RoleUpdate {
  std::string_view key;  // "Exp", "Level", "Amount", "Star", "Quality", "ReviveTime" or "SkillGrades".
  std::optional<int64_t> from;
  int64_t to = 0;
  int skillTypeId = 0;  // With "SkillGrades".
};

struct SlotUpdate {
  int id = 0;  // The equipment type id.
  int pos = 0;
};

struct OneTouchEquipped {
  std::vector<int> equipPosArray;
};

// All are dispatched on the hero; the first also when a value is set to what it was.
inline constexpr EventType<RoleUpdate> EVENT_ROLE_UPDATE{"EVENT_ROLE_UPDATE"};
inline constexpr EventType<SlotUpdate> EVENT_ROLE_EQUIPMENT_EQUIP{"EVENT_ROLE_EQUIPMENT_EQUIP"};
inline constexpr EventType<OneTouchEquipped> EVENT_ROLE_EQUIPMENT_ONETOUCH_EQUIP{"EVENT_ROLE_EQUIPMENT_ONETOUCH_EQUIP"};
inline constexpr EventType<SlotUpdate> EVENT_ROLE_EQUIPMENT_UPDATE{"EVENT_ROLE_EQUIPMENT_UPDATE"};  // Enchanted.

// By slot, from 1.
using EquipmentList = std::map<int, std::shared_ptr<EQUIPMENT::clsEquipment>>;

class clsRole : public CHAR::clsChar, public AUTOBIND::Bound {
 public:
  struct OCI {
    std::shared_ptr<RoleSaveData> SaveData;
  };

  explicit clsRole(OCI oci);

  Value Get(std::string_view field) const override;
  void Set(std::string_view field, const Value& value) override;

  // The record with the pieces that are worn now, as the rules in content/ take it.
  RoleSaveData Snapshot() const;

  std::optional<int64_t> GetUserId() const { return record_->UserId; }
  int GetTypeId() const { return record_->TypeId; }
  int64_t GetExp() const { return record_->Exp; }
  int GetLevel() const { return record_->Level; }
  int GetAmount() const { return record_->Amount; }
  int GetStar() const { return record_->Star; }
  int GetQuality() const { return record_->Quality; }
  RoleRank GetRank() const { return record_->Rank(); }
  std::optional<int64_t> GetReviveTime() const { return record_->ReviveTime; }
  bool GetIsNpc() const { return record_->IsNpc; }
  const SkillGradeMap& GetSkillGrades() const { return record_->SkillGrades; }
  // 1 for a skill without an entry.
  int GetSkillGrade(int skillTypeId) const;

  // Each dispatches EVENT_ROLE_UPDATE.
  void SetExp(int64_t exp);
  void SetLevel(int level);
  void SetAmount(int amount);
  void SetStar(int star);
  void SetQuality(int quality);
  void SetReviveTime(int64_t time);
  void SetSkillGradeByType(int skillTypeId, int grade);
  void AddStar(int delta) { SetStar(GetStar() + delta); }
  void AddQuality(int delta) { SetQuality(GetQuality() + delta); }

  // The row of its type, with everything that is no number: GetConfig().Name. Throws for a type without one.
  const RoleRow& GetConfig() const;
  template <class Column>
  const Column& GetConfigAttr(Column RoleRow::*column) const {
    return GetConfig().*column;
  }

  // A growing attribute at the hero's rank, but for what is given. None for any other attribute.
  std::optional<double> GetDynaAttr(Attribute attribute, std::optional<int> level = {}, std::optional<int> star = {},
                                    std::optional<int> quality = {}) const;
  // Before and with equipment. None for an attribute that roles do not have.
  std::optional<double> GetRawAttr(Attribute attribute) const;
  virtual std::optional<double> GetAttr(Attribute attribute) const;
  int64_t GetCombat() const;

  // None beyond the type's highest level.
  std::optional<double> GetExpLimit(int level) const;
  bool HasLevel(int level) const { return GetExpLimit(level).has_value(); }

  // The skills that open at exactly the hero's quality.
  std::vector<int> GetOpenSkills() const { return GetConfig().GetOpenSkills(GetQuality()); }
  // The item that its pieces are.
  int GetRoleDebirsType() const { return GetConfig().GetRoleDebirsType(); }
  const QualityViewRow* GetQualityViewData(std::optional<int> quality = {}) const;
  const Sheet<int, StatsViewRow>& GetStatsViewData() const;

  const EquipmentList& GetEquipmentList() const { return equipmentList_; }
  // Null for an empty slot.
  std::shared_ptr<EQUIPMENT::clsEquipment> GetEquipment(int slot) const;
  // For EQUIPMENT. A piece that leaves its slot is released.
  std::shared_ptr<EQUIPMENT::clsEquipment> Wear(const EquipmentSaveData& record);
  void TakeOff(int slot);

  // Growing one of the player's own heroes. Each answers false, and changes nothing, when it cannot be paid for.

  // Shows the new level at once; `Expup` then hands in the items that gave the experience, from `before`.
  void AddExp(int64_t exp);
  bool Expup(const ItemCounts& items, LevelProgress before);
  // Asks the player first, and answers true once it has asked. `onSuccess` runs once the server has agreed.
  bool Starup(const std::function<void()>& onItemShort = {}, std::function<void()> onSuccess = {});
  bool CheckQualityup() const;
  // Uses up the pieces that it wears. `onDone` runs once the server has agreed, `onRefused` once the pieces are back.
  bool Qualityup(std::function<void()> onDone = {}, std::function<void()> onRefused = {});
  // The gas that raises a skill by one grade; none for a skill that it lacks, and at the top grade.
  std::optional<int64_t> GetSkillGradeupRequirement(int skillTypeId) const;

 protected:
  // Builds the worn pieces. A hero is no NPC, whatever its record says; an NPC marks itself after this.
  void Init() override;
  void SetIsNpc(bool isNpc) { record_->IsNpc = isNpc; }
  void OnRelease() override;

 private:
  template <class Field, class Number>
  void setAndAnnounce(std::string_view key, Field& field, Number value);

  std::shared_ptr<RoleSaveData> record_;
  EquipmentList equipmentList_;
};

// A hero for one battle, which nobody owns: its holder releases it.
std::shared_ptr<clsRole> Create(int typeId, int level = 1, int64_t exp = 0, int star = 1, int quality = 1,
                                SkillGradeMap skillGrades = {});
// With an `SId` the hero is the player's own and joins the list. Clear the ids of another player's hero and pieces.
std::shared_ptr<clsRole> Load(RoleSaveData record);
// The key "role" of a server update: role type id to the fields that have changed, or to a new hero's record.
void Update(const Value& updateMap);

// A short item calls `onItemShort`; short gas shows its box.
bool CheckRequirement(USER::clsUser& user, const Requirement& cost, const std::function<void()>& onItemShort = {});
// Right after a check that has passed.
void ConsumeRequirement(USER::clsUser& user, const Requirement& cost);

// The hero arrives with USER::EVENT_ROLE_CREATE.
void Summon(int roleTypeId);
inline void AddExp(clsRole& role, int64_t exp) { role.AddExp(exp); }

// What lights a hero's red mark. All are false for a hero that the player lacks.
bool CheckStarUp(int roleTypeId);
bool CheckQualityUp(int roleTypeId);
bool CheckEquip(int roleTypeId);

// The role table. A key without a row gives null, or an empty text.

const Sheet<int, RoleRow>& GetRoles();
const RoleRow* GetRoleData(int roleTypeId);
const QualityViewRow* GetQualityViewData(int quality);
std::string GetQualityFullText(int quality);
const Sheet<int, StatsViewRow>& GetStatsViewData();
const StatsViewRow* GetAttrConfig(Attribute attribute);
const GrowthEquation& GetEquation(std::string_view name);
std::optional<double> GetAttrByEquationId(std::string_view key, int grade);

using tormelix::GetRoleTypeIdByDebris;
using tormelix::piecewiseFunction;
using tormelix::ROLE_LEVEL_MAX;
using tormelix::ROLE_QUALITY_MAX;
using tormelix::ROLE_STAR_MAX;

}  // namespace tormelix::ROLE
