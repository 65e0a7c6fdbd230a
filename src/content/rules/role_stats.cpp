/*
 * Works out a unit's attributes and folds them into one combat score. A saved role starts from the
 * raw value in its table row and adds its equipment; an NPC takes its override if it has one, else
 * the raw value. `combatPowerOf` wraps the matching `AttrOf` in a callback, so both kinds of unit
 * go through the same formula.
 */
#include "content/rules/role_stats.h"

#include <cmath>
#include <numeric>

#include "content/tables/equipment_table.h"

namespace tormelix {
namespace {

std::optional<double> rawAttr(const Tables& tables, int typeId, const RoleRank& rank, Attribute attribute) {
  const RoleRow* row = tables.Get<RoleTable>().Role.Find(typeId);
  return row ? row->GetRawAttr(attribute, rank) : std::nullopt;
}

template <class Unit>
int64_t combatPowerOf(const Tables& tables, const Unit& unit) {
  // An attribute that the unit lacks counts as 0 in the score.
  const auto attr = [&](Attribute attribute) { return AttrOf(tables, unit, attribute).value_or(0); };
  return CombatPower(attr, unit.Quality, unit.SkillGrades);
}

}  // namespace

double EffectBonus(const EquipmentEffect& effect, int enchantLevel, double raw) {
  // A value of 0.1 adds 20 to a raw 200 as a share, but just 0.1 as a flat amount.
  return effect.ValueAt(enchantLevel) * (effect.percent ? raw : 1);
}

double EquipmentBonus(const Tables& tables, const EquipmentSaveData& piece, Attribute attribute, double raw) {
  const EquipmentRow* row = tables.Get<EquipmentTable>().Equipment.Find(piece.TypeId);
  if (!row) return 0;
  double bonus = 0;
  for (const EquipmentEffect& effect : row->Effect) {
    if (effect.attr == attribute) bonus += EffectBonus(effect, piece.Level, raw);
  }
  return bonus;
}

std::optional<double> AttrOf(const Tables& tables, const RoleSaveData& role, Attribute attribute) {
  const std::optional<double> raw = rawAttr(tables, role.TypeId, role.Rank(), attribute);
  if (!raw) return std::nullopt;
  double total = *raw;
  // Each piece gets the raw value, not the running total: two shares of 0.1 on 200 make 240, not
  // 242.
  for (const auto& [slot, piece] : role.Equipment) total += EquipmentBonus(tables, piece, attribute, *raw);
  return total;
}

std::optional<double> AttrOf(const Tables& tables, const NpcData& npc, Attribute attribute) {
  // Presence decides, not size, so an override of 0 still replaces the raw value.
  if (const std::optional<double> value = npc.Override(attribute)) return value;
  return rawAttr(tables, npc.RoleId, npc.Rank(), attribute);
}

int64_t CombatPower(const std::function<double(Attribute)>& attr, int quality, const SkillGradeMap& skillGrades) {
  using enum Attribute;
  const double raceBonus = attr(RaceAttAddVira) + attr(RaceAttAddRuradu) + attr(RaceAttAddRoraved);
  const double raceDefence = attr(RaceAttDefVira) + attr(RaceAttDefRuradu) + attr(RaceAttDefRoraved);
  // An override can make a unit untouchable; its score must still be a number.
  const auto exposure = [](double protection) { return protection < 1 ? 1 - protection : 0.01; };
  double grades = 0;
  for (const auto& [skill, grade] : skillGrades) grades += grade;

  // Protection divides: 1000 health scores 150, and 300 with an evade rate of 0.5. The quality is
  // held at 0 or more after the subtraction because `pow` of a negative base with exponent 2.8 is
  // not a number. With all attributes at 0, quality 1 and no grades, the score is 1000 + 3 * 30 =
  // 1090.
  const double terms[] = {
      0.15 * attr(MaxHp) / exposure(attr(EvadeRate)),
      1.5 * attr(Attack) * (1 + attr(CriticalRate) * (1 + attr(CriticalCoef))) * attr(AttFrequence) *
          (1 + attr(HarmVampireCo)) * (1 + raceBonus / 3),
      3 * attr(Defence),
      50 * attr(MoveSpeed),
      1000 * attr(HealCo),
      1000 / exposure(raceDefence / 3),
      30 * (1 - attr(AntiStunRate)),
      30 * (1 - attr(AntiBewitchRate)),
      30 * (1 - attr(AntiBanskillRate)),
      500 * attr(ReEnergyCo),
      500 * attr(RebloodCo),
      60 * std::pow(std::max(quality - 1, 0), 2.8),
      5 * grades,
  };
  // The start value 0.0 keeps the sum in doubles, and rounding down happens once, at the end.
  return static_cast<int64_t>(std::floor(std::accumulate(std::begin(terms), std::end(terms), 0.0)));
}

int64_t CombatPower(const Tables& tables, const RoleSaveData& role) { return combatPowerOf(tables, role); }
int64_t CombatPower(const Tables& tables, const NpcData& npc) { return combatPowerOf(tables, npc); }

}  // namespace tormelix
