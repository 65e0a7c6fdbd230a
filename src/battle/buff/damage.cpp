/*
 * Rolls whether a buff lands, turns a raw change of hit points into the final one, and deals it. A
 * negative change is damage and a positive one a heal from end to end, and DamageTrans yields the
 * HpChange that DealDamage takes. Nearly all the rates and factors are read through the buffs of
 * the caster or the target.
 */
#include "battle/buff/damage.h"

#include <algorithm>

#include "battle/buff/buffed_attr.h"
#include "battle/warrior/warrior.h"
#include "content/tables/buff_table.h"
#include "core/import.h"

namespace tormelix::BUFF {
namespace {

// The defence that halves damage. Its negative would divide by zero, so armour breaking stops at tenfold damage.
constexpr double kHalvingDefence = 600;
constexpr double kLeastDefence = -540;

// The share of the damage taken that becomes energy.
constexpr double kEnergyOfDamage = 0.5;

// For one race, the attribute that raises damage dealt to it and the one that lowers damage taken
// from it.
struct RaceAttributes {
  Attribute bonusAgainst;
  Attribute defenceAgainst;
};

std::optional<RaceAttributes> raceAttributesOf(const Entity& entity) {
  switch (entity.GetRace()) {
    case Race::CHAR_RACE_RURADU: return RaceAttributes{Attribute::RaceAttAddRuradu, Attribute::RaceAttDefRuradu};
    case Race::CHAR_RACE_VIRA: return RaceAttributes{Attribute::RaceAttAddVira, Attribute::RaceAttDefVira};
    case Race::CHAR_RACE_RORAVED: return RaceAttributes{Attribute::RaceAttAddRoraved, Attribute::RaceAttDefRoraved};
    default: return std::nullopt;
  }
}

// A buff on any other attribute has no resist rate, which GetBoolByRate takes as a failed roll
// without drawing.
std::optional<double> resistRate(Entity& target, std::optional<Attribute> attribute) {
  if (attribute == Attribute::Stun) return GetBuffedAttr(target, Attribute::AntiStunRate);
  if (attribute == Attribute::Bewitch) return GetBuffedAttr(target, Attribute::AntiBewitchRate);
  if (attribute == Attribute::BanSkill) return GetBuffedAttr(target, Attribute::AntiBanskillRate);
  return std::nullopt;
}

double criticalChance(Entity& caster) {
  const double rate = GetBuffedNumber(caster, Attribute::CriticalRate);
  const WARRIOR::clsWarrior* warrior = caster.AsWarrior();
  return GImport<RoleTable>().GetEquation("CriticalTrans").Apply(rate, warrior ? warrior->GetRole().rank : RoleRank{});
}

// Damage comes in negative and is only scaled. Ignoring defence skips the race defence, Defence
// and DamageReduceCo, while the race bonus and DamageEnhanceCo still count.
double mitigate(double damage, Entity& caster, Entity& target, bool ignoreDefence) {
  if (const auto race = raceAttributesOf(target)) damage *= 1 + GetBuffedNumber(caster, race->bonusAgainst);
  if (!ignoreDefence) {
    if (const auto race = raceAttributesOf(caster)) {
      damage *= std::max(0.0, 1 - GetBuffedNumber(target, race->defenceAgainst));
    }
    // The factor equals 600 / (defence + 600): a defence of 300 lets two thirds through, -300
    // doubles the damage, and the floor of -540 gives 1 + 540 / 60 = 10.
    const double defence = std::max(GetBuffedNumber(target, Attribute::Defence), kLeastDefence);
    damage *= 1 - defence / (defence + kHalvingDefence);
  }
  // The clamps keep enhancement from lowering damage, and reduction from turning it into a heal.
  damage *= 1 + std::max(0.0, GetBuffedNumber(target, Attribute::DamageEnhanceCo, 0));
  if (!ignoreDefence) damage *= 1 - std::clamp(GetBuffedNumber(target, Attribute::DamageReduceCo, 0), 0.0, 1.0);
  return damage;
}

}  // namespace

bool CheckHit(const BuffRow& buff, Entity& caster, Entity& target) {
  if (target.GetDead() || target.IsReleased()) return false;
  // Buffs that do no harm, and harmful ones tagged Hit, land without a roll.
  if (!buff.CheckTag(BuffTag::Harm) || buff.CheckTag(BuffTag::Hit)) return true;

  // With an origin of 1 and no buff on the rate, the hit is certain and draws nothing.
  if (!GetBoolByRate(GetBuffedAttr(caster, Attribute::HitRate, 1))) {
    target.OnUnhit();
  } else if (GetBoolByRate(GetBuffedAttr(target, Attribute::EvadeRate))) {
    target.OnMiss();
  } else if (GetBoolByRate(resistRate(target, buff.Attribute))) {
    target.OnResist();
  } else {
    return true;
  }
  return false;
}

HpChange DamageTrans(double change, Entity& caster, Entity& target, const BuffValue& typeData) {
  if (typeData.TrueDamage) return {.Hp = change};
  // Heals can be critical too.
  const bool critical = GetBoolByRate(criticalChance(caster));
  if (critical) change *= 1 + GetBuffedNumber(caster, Attribute::CriticalCoef);
  // A heal skips mitigation. With a CriticalCoef of 0.5, a critical -100 enters it as -150.
  return {.Hp = change > 0 ? change : mitigate(change, caster, target, typeData.IgnoreDefence), .crit = critical};
}

void DealDamage(HpChange change, const BuffRow& buff, Entity& caster, Entity& target) {
  if (target.GetDead()) return;
  if (change.Hp > 0) return target.DoHelp({.Hp = change.Hp * (1 + GetBuffedNumber(target, Attribute::HealCo))});

  const double damage = -change.Hp;
  if (buff.CheckTag(BuffTag::Energy)) caster.AddMp(damage);
  // Half the damage plus a fixed amount, which is read without buffs: 200 damage gives 100 and the
  // fixed part.
  target.AddMp(damage * kEnergyOfDamage + target.GetAttr(Attribute::EnergyGrowAtted).value_or(0));
  if (const double share = GetBuffedNumber(caster, Attribute::HarmVampireCo); share > 0) {
    caster.DoHelp({.Hp = damage * share, .vampire = true});
  }
  // Reflection calls DoHarm directly and not DealDamage, so it brings no energy, life steal or
  // further reflection from here. A share of 0.2 of 200 damage sends -40 back.
  if (const double share = GetBuffedNumber(target, Attribute::ReflectCo); share > 0) {
    caster.DoHarm({.Hp = change.Hp * share, .reflect = true}, target);
  }
  change.normal = buff.CheckTag(BuffTag::Normal);
  target.DoHarm(change, caster);
}

}  // namespace tormelix::BUFF
