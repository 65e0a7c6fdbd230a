// A hero's record and values. role_growth.cpp holds what is spent on it.
#include "player/role.h"

#include "base/lookup.h"
#include "content/rules/role_stats.h"
#include "core/import.h"
#include "player/binding_map.h"
#include "player/equipment.h"
#include "player/user.h"

namespace tormelix::ROLE {
namespace {

using namespace AUTOBIND;

const RoleTable& table() { return GImport<RoleTable>(); }

// Skills that are not named keep their grades.
void setSkillGrades(clsRole& role, const Value& value, Decoder& decoder) {
  SkillGradeMap grades;
  Decode(value, grades, decoder);
  // Each grade goes through the setter, so an update that names three skills dispatches three
  // events.
  for (const auto& [skillTypeId, grade] : grades) role.SetSkillGradeByType(skillTypeId, grade);
}

// An update may repeat the type id that the hero already has; a different one is handled as a
// write to a read-only field.
void keepTypeId(clsRole& role, const Value& value, Decoder& decoder) {
  if (value != Value(role.GetTypeId())) kReadOnly(role, value, decoder);
}

// Fields listed here go through the hero's setters, so a change from the server is announced just
// like one made by the client.
constexpr Binding<clsRole> kBindingMap[] = {
    {"Exp", kSetter<&clsRole::SetExp>},
    {"Level", kSetter<&clsRole::SetLevel>},
    {"Amount", kSetter<&clsRole::SetAmount>},
    {"Star", kSetter<&clsRole::SetStar>},
    {"Quality", kSetter<&clsRole::SetQuality>},
    {"ReviveTime", kSetter<&clsRole::SetReviveTime>},
    {"SkillGrades", setSkillGrades},
    {"TypeId", keepTypeId},
};
constexpr AutoBinding<clsRole, RoleSaveData> kBinding(kBindingMap);

void updateHero(clsRole& role, const Value& changes) {
  if (const auto fields = DecodeServerData<std::map<std::string, Value>>(role.GetTypeId(), changes)) {
    // The map yields fields in order of name, not as the server sent them. With "Level" and "Exp"
    // in one update, "Exp" is set first, and its listeners still see the old level.
    for (const auto& [field, value] : *fields) role.Set(field, value);
  }
}

void addHero(USER::clsUser& user, int typeId, const Value& fields) {
  std::optional<RoleSaveData> record = DecodeServerData<RoleSaveData>(typeId, fields);
  if (!record || !IsKnownRole(typeId)) return;
  // The key of the update decides the type, whatever the record itself says.
  record->TypeId = typeId;
  user.DispatchEvent(USER::EVENT_ROLE_CREATE, user.AddRole(std::move(*record)));
}

}  // namespace

// The base is initialised first, so `SId` is read before the pointer is moved away. The record
// must not be null.
clsRole::clsRole(OCI oci) : clsChar(oci.SaveData->SId), record_(std::move(oci.SaveData)) {}

void clsRole::Init() {
  clsChar::Init();
  // Has to come before the pieces are built from the record.
  DropUnknown(*record_);
  // From here on `equipmentList_` tells what is worn. Wear and TakeOff leave the record's own
  // `Equipment` as it was, which is why Snapshot fills it anew.
  for (const auto& [slot, piece] : record_->Equipment) Wear(piece);
  // GetAttr works out the bonuses from the worn pieces each time.
  record_->EquipmentAttribute.clear();
  SetIsNpc(false);
}

void clsRole::OnRelease() {
  clsChar::OnRelease();
  // The hero owns its pieces, so they are released along with it.
  for (const auto& [slot, piece] : equipmentList_) piece->Release();
}

Value clsRole::Get(std::string_view field) const { return kBinding.Get(*this, *record_, field); }

void clsRole::Set(std::string_view field, const Value& value) { kBinding.Set(*this, *record_, field, value); }

RoleSaveData clsRole::Snapshot() const {
  RoleSaveData record = *record_;
  record.Equipment.clear();
  for (const auto& [slot, piece] : equipmentList_) record.Equipment[slot] = piece->GetSaveData();
  return record;
}

int clsRole::GetSkillGrade(int skillTypeId) const { return Lookup(GetSkillGrades(), skillTypeId).value_or(1); }

// The exchange happens while the event is being built, so listeners already find the new value on
// the hero. Going from level 4 to 5 they get `from` 4 and `to` 5, and GetLevel() answers 5.
template <class Field, class Number>
void clsRole::setAndAnnounce(std::string_view key, Field& field, Number value) {
  DispatchEvent(EVENT_ROLE_UPDATE, {.key = key, .from = std::exchange(field, value), .to = value});
}

void clsRole::SetExp(int64_t exp) { setAndAnnounce("Exp", record_->Exp, exp); }
void clsRole::SetLevel(int level) { setAndAnnounce("Level", record_->Level, level); }
void clsRole::SetAmount(int amount) { setAndAnnounce("Amount", record_->Amount, amount); }
void clsRole::SetStar(int star) { setAndAnnounce("Star", record_->Star, star); }
void clsRole::SetQuality(int quality) { setAndAnnounce("Quality", record_->Quality, quality); }
void clsRole::SetReviveTime(int64_t time) { setAndAnnounce("ReviveTime", record_->ReviveTime, time); }

void clsRole::SetSkillGradeByType(int skillTypeId, int grade) {
  // Read before the write below. It is none for a skill without an entry, although GetSkillGrade
  // answers 1 for it.
  const std::optional<int> from = Lookup(GetSkillGrades(), skillTypeId);
  record_->SkillGrades[skillTypeId] = grade;
  DispatchEvent(EVENT_ROLE_UPDATE, {.key = "SkillGrades", .from = from, .to = grade, .skillTypeId = skillTypeId});
}

const RoleRow& clsRole::GetConfig() const { return table().Role.At(GetTypeId()); }

// Serves previews: for a hero of star 2 and quality 3, passing only level 10 asks for the rank 10,
// 2, 3. Equipment and an NPC's overrides play no part.
std::optional<double> clsRole::GetDynaAttr(Attribute attribute, std::optional<int> level, std::optional<int> star,
                                           std::optional<int> quality) const {
  const RoleRank rank{level.value_or(GetLevel()), star.value_or(GetStar()), quality.value_or(GetQuality())};
  const RoleRow* row = GetRoleData(GetTypeId());
  return row ? row->GetDynaAttr(attribute, rank) : std::nullopt;
}

std::optional<double> clsRole::GetRawAttr(Attribute attribute) const {
  const RoleRow* row = GetRoleData(GetTypeId());
  return row ? row->GetRawAttr(attribute, GetRank()) : std::nullopt;
}

std::optional<double> clsRole::GetAttr(Attribute attribute) const {
  const std::optional<double> raw = GetRawAttr(attribute);
  if (!raw) return std::nullopt;
  double total = *raw;
  for (const auto& [slot, piece] : equipmentList_) {
    // Each piece is given the raw value, not the running total, so bonuses add up without
    // compounding and the order of slots does not matter. On a raw 100, two pieces worth 10 each
    // make 120.
    total += EquipmentBonus(GetTables(), piece->GetSaveData(), attribute, *raw);
  }
  return total;
}

// GetAttr is virtual, so an NPC's overrides count here. An attribute that the hero lacks counts as
// 0.
int64_t clsRole::GetCombat() const {
  return CombatPower([this](Attribute attribute) { return GetAttr(attribute).value_or(0); }, GetQuality(),
                     GetSkillGrades());
}

std::optional<double> clsRole::GetExpLimit(int level) const {
  const RoleRow* row = GetRoleData(GetTypeId());
  return row ? row->GetExpLimit(level) : std::nullopt;
}

const QualityViewRow* clsRole::GetQualityViewData(std::optional<int> quality) const {
  // The qualifier is needed: inside the class the plain name finds this method and not the free
  // function.
  return ROLE::GetQualityViewData(quality.value_or(GetQuality()));
}

const Sheet<int, StatsViewRow>& clsRole::GetStatsViewData() const { return ROLE::GetStatsViewData(); }

std::shared_ptr<EQUIPMENT::clsEquipment> clsRole::GetEquipment(int slot) const {
  return Lookup(equipmentList_, slot).value_or(nullptr);
}

std::shared_ptr<EQUIPMENT::clsEquipment> clsRole::Wear(const EquipmentSaveData& record) {
  // Frees the slot first; merely overwriting the entry would drop the old piece without releasing
  // it.
  TakeOff(record.EquipPos);
  const auto piece = New<EQUIPMENT::clsEquipment>({.SaveData = record});
  return equipmentList_[record.EquipPos] = piece;
}

void clsRole::TakeOff(int slot) {
  // The piece has left the list before it is released, so the slot already reads as empty during
  // the release. An empty slot is left alone.
  if (auto worn = equipmentList_.extract(slot)) worn.mapped()->Release();
}

std::shared_ptr<clsRole> Create(int typeId, int level, int64_t exp, int star, int quality, SkillGradeMap skillGrades) {
  // No `SId` is given, so Load makes a hero outside the player's list.
  return Load({.TypeId = typeId,
               .Exp = exp,
               .Level = level,
               .SkillGrades = std::move(skillGrades),
               .Star = star,
               .Quality = quality});
}

std::shared_ptr<clsRole> Load(RoleSaveData record) {
  if (record.SId) return USER::GetPlayer().AddRole(std::move(record));
  return New<clsRole>({.SaveData = std::make_shared<RoleSaveData>(std::move(record))});
}

// Each hero's fields stay undecoded at first, because their meaning depends on whether the player
// has that hero: changes for a known one, a whole record for a new one. Data that cannot be
// decoded for one hero skips that hero only.
void Update(const Value& updateMap) {
  const auto heroes = DecodeServerData<std::map<int, Value>>("role", updateMap);
  if (!heroes) return;
  USER::clsUser& user = USER::GetPlayer();
  for (const auto& [typeId, fields] : *heroes) {
    if (const auto role = user.FindRole(typeId)) {
      updateHero(*role, fields);
    } else {
      addHero(user, typeId, fields);
    }
  }
}

const Sheet<int, RoleRow>& GetRoles() { return table().Role; }
const RoleRow* GetRoleData(int roleTypeId) { return table().Role.Find(roleTypeId); }
const QualityViewRow* GetQualityViewData(int quality) { return table().QualityView.Find(quality); }

std::string GetQualityFullText(int quality) {
  const QualityViewRow* row = GetQualityViewData(quality);
  return row ? row->FullText() : "";
}

const Sheet<int, StatsViewRow>& GetStatsViewData() { return table().StatsView; }
const StatsViewRow* GetAttrConfig(Attribute attribute) { return table().GetAttrConfig(attribute); }
const GrowthEquation& GetEquation(std::string_view name) { return table().GetEquation(name); }

std::optional<double> GetAttrByEquationId(std::string_view key, int grade) {
  return table().GetAttrByEquationId(key, grade);
}

}  // namespace tormelix::ROLE
