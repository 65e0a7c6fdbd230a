// The numbers and statuses of a unit that tables, formulas and buffs name.
#pragma once

#include <cstddef>

#include "base/fields.h"

namespace tormelix {

enum class Attribute {
  // Live values of a warrior.
  Hp,
  Mp,
  Armor,

  // Statuses, set by buffs. `Revive` holds the share of health to return with.
  Stun,
  BanSkill,
  BanAttack,
  Bewitch,
  Taunt,
  Revive,
  Stealth,
  Invulnerability,
  IgnoreDefence,

  // What a role's growth equations give.
  MaxHp,
  Attack,
  Defence,
  AttFrequence,
  EvadeRate,
  RebloodCo,
  EnergyGrowByAtt,
  EnergyGrowAtted,
  DeathEnergySupper,
  DeathBloodSupper,
  ReEnergyCo,
  HarmVampireCo,
  ReflectCo,
  RaceAttAddVira,
  RaceAttAddRuradu,
  RaceAttAddRoraved,
  RaceAttDefVira,
  RaceAttDefRuradu,
  RaceAttDefRoraved,
  CriticalRate,
  CriticalCoef,
  HealCo,
  MoveSpeed,
  LevelupExp,
  Cost,
  AntiStunRate,
  AntiBewitchRate,
  AntiBanskillRate,

  // Plain values of a role or of an invisible caster.
  CharRace,
  CharType,
  Level,
  Star,
  Quality,
  BlackTime,

  // Factors that exist only through buffs: each reader supplies the value that they start from.
  HitRate,
  DamageEnhanceCo,
  DamageReduceCo,
  SkillCoolCo,
  A13012Att,
  A31032Att,

  // Buffs change these, but no rule reads them.
  A41032Att,
  MaxArmor,
  PenetrateRate,
  AntiPenetrateRate,
  StunTimeCo,
  BewitchTimeCo,
  BanskillTimeCo,
  AttackPlaySpeed,
};
TORMELIX_ENUM_NAMES(Attribute, "Hp", "Mp", "Armor", "Stun", "BanSkill", "BanAttack", "Bewitch", "Taunt", "Revive",
                    "Stealth", "Invulnerability", "IgnoreDefence", "MaxHp", "Attack", "Defence", "AttFrequence",
                    "EvadeRate", "RebloodCo", "EnergyGrowByAtt", "EnergyGrowAtted", "DeathEnergySupper",
                    "DeathBloodSupper", "ReEnergyCo", "HarmVampireCo", "ReflectCo", "RaceAttAddVira",
                    "RaceAttAddRuradu", "RaceAttAddRoraved", "RaceAttDefVira", "RaceAttDefRuradu", "RaceAttDefRoraved",
                    "CriticalRate", "CriticalCoef", "HealCo", "MoveSpeed", "LevelupExp", "Cost", "AntiStunRate",
                    "AntiBewitchRate", "AntiBanskillRate", "CharRace", "CharType", "Level", "Star", "Quality",
                    "BlackTime", "HitRate", "DamageEnhanceCo", "DamageReduceCo", "SkillCoolCo", "A13012Att",
                    "A31032Att", "A41032Att", "MaxArmor", "PenetrateRate", "AntiPenetrateRate", "StunTimeCo",
                    "BewitchTimeCo", "BanskillTimeCo", "AttackPlaySpeed")

// For arrays indexed by attribute.
inline constexpr size_t kAttributeCount = static_cast<size_t>(Attribute::AttackPlaySpeed) + 1;

}  // namespace tormelix
