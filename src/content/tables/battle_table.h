// The battle table: who is fought in each battle and where, what each game mode allows, and the screen's shakes.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "content/tables/tables.h"
#include "content/tables/text_key.h"

namespace tormelix {

class Decoder;

// The key of a battle: a number such as 101, or a text such as "bh_1001". Tables and messages may write either.
class BattleId : public TextKey {
 public:
  using TextKey::TextKey;
  auto operator<=>(const BattleId&) const = default;

  bool DecodeFrom(const Value& value, Decoder& decoder) { return decodeFrom(value, decoder, "a battle id"); }
  Value ToValue() const;
};

enum class BattleConfigId {
  BATTLE_CONFIG_DEV,
  BATTLE_CONFIG_CHART,
  BATTLE_CONFIG_TIANTI,
  BATTLE_CONFIG_COLONY,
  BATTLE_CONFIG_TRIAL,
  BATTLE_CONFIG_DIPPER,
  BATTLE_CONFIG_ZODIAC,
  BATTLE_CONFIG_BLACKHOLE
};

// The lists have an entry for each stage.
struct BattleRow {
  std::vector<int> FightBg;
  int FightCount = 1;
  std::vector<std::string> NPCTeam;
  TORMELIX_FIELDS(FightBg, FightCount, NPCTeam)
};

struct BattleConfigRow {
  bool ManualSkill = true;         // The player may cast by hand; otherwise the attackers fight automatically.
  bool EnemyZhenlieSkill = false;  // The defenders get the skills of their formations.
  bool EnemyStarSkill = false;     // The defenders keep their star skills.
  TORMELIX_FIELDS(ManualSkill, EnemyZhenlieSkill, EnemyStarSkill)
};

// A move to (X, Y) and then a change to `Scale`, each over `Time` seconds.
struct ShakeStep {
  double Scale = 1;
  double Time = 0;
  double X = 0;
  double Y = 0;
  TORMELIX_FIELDS(Scale, Time, X, Y)
};
using ShakeSheet = Sheet<int, ShakeStep>;

struct BattleTable {
  static constexpr std::string_view kPath = "autocode/battle";
  static BattleTable Load(const TableFile& file);

  Sheet<std::string, BattleRow> Battle;
  Sheet<BattleConfigId, BattleConfigRow> Config;
  ShakeSheet Shake_1, Shake_2, Shake_3;
  TORMELIX_FIELDS(Battle, Config, Shake_1, Shake_2, Shake_3)

  // Null for an id without a row.
  const BattleRow* GetInfo(const BattleId& battleId) const { return Battle.Find(battleId.Text()); }
  const ShakeSheet& GetShakeInfo(int index) const;
  // Stages count from 1, or from the end when negative.
  const std::string& GetBattleTeamId(const BattleId& battleId, int stage = -1) const;
};

}  // namespace tormelix
