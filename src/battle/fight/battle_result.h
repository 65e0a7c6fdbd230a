// What a battle reports to the game mode that started it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/fwd.h"
#include "content/camp.h"

namespace tormelix {

// The damage dealt by one type of role, or by one star skill, whose grade is its `Level`.
struct DamageInfo {
  int Amount = 0;  // How many of them the troop had.
  double Damage = 0;
  int Level = 1;
  int Star = 0;
  int Quality = 1;
};

struct CampDamage {
  std::map<int, DamageInfo> WarriorsDmg;  // By role type id.
  std::map<int, DamageInfo> SkillsDmg;    // By skill type id.
};

using DamageInfoMap = std::map<Camp, CampDamage>;

// How a battle ended for the attackers: the player may leave it before the end.
enum class BattleOutcome { Won, Lost, Left };

struct BattleResult {
  std::optional<bool> Win;  // Absent when the player left before the end.

  BattleOutcome Outcome() const {
    if (!Win) return BattleOutcome::Left;
    return *Win ? BattleOutcome::Won : BattleOutcome::Lost;
  }
  // On a win, the role type of each warrior of the last attacking team, summons aside.
  std::vector<int> AliveList;
  std::vector<int> DeadList;
  std::string Background;  // The picture behind the last stage.
  double Harm = 0;         // In a boss battle, the damage that the defenders took.
  tormelix::DamageInfoMap DamageInfoMap;
};

// A row without damage for each role type and star skill of the troop.
CampDamage PrepareDamageInfo(const TROOP::clsTroop& troop);

// A summon's damage counts for its master. That of a source without a row is left out.
void CreditDamage(DamageInfoMap& statistics, double amount, Entity& source);

}  // namespace tormelix
