// autocode/lost_ruins: the lost ruins' map, its events and the questions of its quiz. The server deals runs from it;
// the client draws the map and the events' windows.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/formula/formula.h"
#include "content/tables/battle_table.h"
#include "content/tables/setting.h"
#include "content/tables/tables.h"

namespace tormelix {

inline constexpr std::string_view kLostRuinsLocals[] = {"rank", "cnt"};
inline constexpr FormulaSignature kLostRuinsSignature{kLostRuinsLocals};
// Of one record: `rank`, the difficulty of a battle, and `cnt`, the right answers of a quiz.
using LostRuinsFormula = FormulaColumn<kLostRuinsSignature>;

// The settings of a run, which the server deals by.
struct LostRuinsConfig {
  Setting<std::vector<int>> StartRuins;  // The first is where a run starts.
  Setting<std::vector<int>> DestRuins;   // Where the modes' runs may end.
  Setting<int> StepCntLimit;             // The steps of a run.
  TORMELIX_FIELDS(StartRuins, DestRuins, StepCntLimit)

  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder);
  void Validate() const;
};

struct LostRuinsLevelRow {
  int NpcId = 0;
  TORMELIX_FIELDS(NpcId)
};

struct LostRuinsRuinsRow {
  double PosX = 0;  // In map points, from the map's bottom-left corner.
  double PosY = 0;
  int Resource = 0;
  std::vector<int> FogList;  // Cells of the fog grid that hide the ruin.
  TORMELIX_FIELDS(PosX, PosY, Resource, FogList)
};

// An offset from a ruin's position at which a route line may end.
struct RuinsPort {
  double x = 0;
  double y = 0;
  TORMELIX_FIELDS(x, y)
};

struct LostRuinsResourceRow {
  std::string ResourceName;  // A frame of the ruins' sprite sheet, without ".png".
  std::vector<RuinsPort> PortList;
  TORMELIX_FIELDS(ResourceName, PortList)
};

struct LostRuinsNpcRow {
  ::tormelix::BattleId BattleId;
  TORMELIX_FIELDS(BattleId)
};

struct LostRuinsQuestionRow {
  std::string Desc;
  std::string Option1;
  std::string Option2;
  std::string Option3;
  std::string Option4;
  int Answer = 0;  // 1 to 4; the server's.
  TORMELIX_FIELDS(Desc, Option1, Option2, Option3, Option4, Answer)
};

struct LostRuinsModeRow {
  std::string Name;
  int DestId = 0;       // The ruin whose battle ends the run.
  int LevelOffset = 0;  // Added to the player's level for the enemies' level.
  TORMELIX_FIELDS(Name, DestId, LevelOffset)
};

// A whole number drawn evenly from the first to the second at each use.
struct RandomRange {
  std::vector<int> Random;
  TORMELIX_FIELDS(Random)
};

// A parameter of an event: a number, a list, or a range to draw from.
using EventParam = std::variant<double, std::vector<double>, RandomRange>;

struct LostRuinsEventRow {
  std::optional<std::string> EventName;
  std::optional<std::string> EventType;  // The client's class that runs the event.
  int LuckType = 0;                      // 1 good luck, 0 neutral, -1 bad luck.
  int TriggerRate = 0;                   // The weight of the event when ruins are dealt.
  LostRuinsFormula BaseCredit;
  LostRuinsFormula ExtCredit;
  std::string CreditDesc;
  std::optional<EventParam> FuncA;
  std::optional<EventParam> FuncB;
  std::string Desc;
  TORMELIX_FIELDS(EventName, EventType, LuckType, TriggerRate, BaseCredit, ExtCredit, CreditDesc, FuncA, FuncB, Desc)
};

struct LostRuinsTable {
  static constexpr std::string_view kPath = "autocode/lost_ruins";
  static LostRuinsTable Load(const TableFile& file);

  LostRuinsConfig Config;
  Sheet<int, LostRuinsLevelRow> LevelData;
  Sheet<int, LostRuinsRuinsRow> Ruins;
  Sheet<int, LostRuinsResourceRow> Resource;
  Sheet<int, LostRuinsNpcRow> Npc;
  Sheet<int, LostRuinsQuestionRow> RadioBlank;
  Sheet<int, LostRuinsModeRow> Mode;
  Sheet<int, LostRuinsEventRow> Event;
  TORMELIX_FIELDS(Config, LevelData, Ruins, Resource, Npc, RadioBlank, Mode, Event)

  // Each ruin names a resource with ports, each level an NPC, each mode and setting a ruin, and each answer an option.
  void Validate() const;

  // A `Config` row as the file gives it, for what names a setting as data; none for a key without a row.
  std::optional<tormelix::Value> GetConfigValue(std::string_view key) const { return SettingByName(Config, key); }
};

// How far from the player's level a battle of `rank` (1-3) draws its enemies' level, both ends included: the event's
// `FuncA` lists the bounds between the ranks.
struct LevelOffsets {
  int low = 0;
  int high = 0;
};
LevelOffsets BattleLevelOffsets(const LostRuinsEventRow& battle, int rank);

// The NPC of a level, which beyond the sheet's ends is that of its nearest.
int NpcOfLevel(const LostRuinsTable& table, int level);

// What a formula of an event gives for a battle of `rank` or a quiz with `cnt` right answers; 0 for an empty cell.
int EventCredit(const Formula& formula, int rank, int cnt);

}  // namespace tormelix
