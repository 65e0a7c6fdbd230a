// The new-player guide: every step that a guide shows, its events, its guiders' portraits and the troops of the
// scripted first battle.
#pragma once

#include <array>

#include "base/decoder.h"
#include "content/tables/guide_step_name.h"
#include "content/tables/tables.h"

namespace tormelix {

enum class GuideOperation {
  OPERATION_TYPE_NPC_CONVERSATION = 1,  // A guider's line in the dialogue window.
  OPERATION_TYPE_BUTTON_LIGHT = 2,      // A spotlight over one control.
  OPERATION_TYPE_MAIN_PANEL_SLIDE = 3,  // Swipe the star map to a nebula, or tap a planet.
  OPERATION_TYPE_EFFECT_ONLY = 4,       // Nothing is shown; the step waits for its next.
  OPERATION_TYPE_EMBATTLE_SLIDE = 5,    // A drag on the formation screen.
};

inline constexpr int NPC_POSITION_LEFT = 1, NPC_POSITION_RIGHT = 2;

struct GuideStep;
struct NewbieGuideTable;

// A row of sheet `EventSpecific` as the guide walks its chains: made only by the loaded table, so that it always names
// one of its rows. Two are the same step when their names are, though one is of an older version of the table.
class GuideStepRow {
 public:
  std::string_view Name() const { return *name_; }
  const GuideStep& Row() const { return *row_; }

  friend bool operator==(GuideStepRow a, GuideStepRow b) { return a.Name() == b.Name(); }
  bool operator==(GuideStepName step) const { return Name() == step.Name(); }

 private:
  friend struct NewbieGuideTable;
  GuideStepRow(const std::string& name, const GuideStep& row) : name_(&name), row_(&row) {}

  const std::string* name_;
  const GuideStep* row_;
};

// What a step's `ButtonPath` names, read with its `JsonFilePath`. On the summon camp a path of at most four characters
// is a unit's type id, and one of five a star skill's id; on the hero window a path that holds "btn_equip_" is the
// button of the slot whose number ends it, and one of at most five characters a skill's id; on the battle's screen a
// path that holds "wnd_skill_" is "right_panel.wnd_skill_" and the number of a skill button; any other is a control's
// dotted path. A short path there that is no number, a slot that the hero lacks, or a skill button that the battle
// lacks, is refused.
struct GuideButton {
  enum class Kind { Control, RoleCard, StarSkillCard, Skill, EquipSlot, BattleSkill };
  Kind kind = Kind::Control;
  // The unit's type id, the star skill's, the skill's, the slot's number, or the skill button's; 0 for a control.
  int id = 0;

  // The battle's skill buttons: the first hero's, the two star skills', the second hero's.
  static constexpr int kBattleSkills = 4;

  static GuideButton Of(std::string_view layout, std::string_view path);
  friend bool operator==(const GuideButton&, const GuideButton&) = default;
};

// A row of sheet `EventSpecific`, keyed by the step's name.
struct GuideStep {
  GuideOperation OperationType = GuideOperation::OPERATION_TYPE_EFFECT_ONLY;
  std::optional<std::string> Desc;
  std::optional<int> NpcID;
  std::optional<int> NpcLR;
  std::optional<std::string> JsonFilePath;  // The layout of the screen that holds the target.
  std::optional<std::string> ButtonPath;
  std::optional<int> ArrowDirection;  // 1 above, 2 right, 3 below, 4 left, 0 none.
  // In widths and heights of the hole, from its lower-left corner.
  std::optional<std::array<double, 2>> TipDirection;
  std::optional<int> GalaxyID;
  std::optional<int> PlanetID;
  std::optional<std::string> TargetButtonPath;
  std::optional<std::array<double, 2>> TargetSize;
  int CanSkip = 0;  // 1: leaving the step reports its event finished.
  std::optional<std::string> MaskPath;
  std::optional<std::string> Next;  // Absent: the chain ends here.
  TORMELIX_FIELDS(OperationType, Desc, NpcID, NpcLR, JsonFilePath, ButtonPath, ArrowDirection, TipDirection, GalaxyID,
                  PlanetID, TargetButtonPath, TargetSize, CanSkip, MaskPath, Next)

  // `ButtonPath` as its screen reads it, decoded with the row.
  GuideButton Button;
  // The row that `Next` names, found when the table loads.
  std::optional<GuideStepRow> NextRow;

  bool DecodeFrom(const Value& value, Decoder& decoder);
};

inline constexpr int kForcedGuideLevel = 0, kOptionalGuideLevel = -1;

struct GuideEventRow {
  std::string EventName;
  // 0 the forced guide, -1 an optional lesson, above 0 the level that opens a level guide and keys its finished flag.
  int LevelRequirement = 0;
  TORMELIX_FIELDS(EventName, LevelRequirement)
};

struct GuiderRow {
  std::string IconPath;
  TORMELIX_FIELDS(IconPath)
};

struct GuideBattleRow {
  std::vector<std::string> TeamData;  // NPC team modules, one a stage.
  TORMELIX_FIELDS(TeamData)
};

// What a planet's win does in place of its first lesson when the player owns already what that lesson brings.
struct IfOwnedRow {
  // What the player owns: a hero type of his hero list, or a star skill that has a grade; one of the two.
  std::optional<int> Hero;
  std::optional<int> StarSkill;
  // The step of the next lesson at which the win starts that lesson instead, once the server says yes. Without one,
  // the next lesson is reported done.
  std::optional<std::string> StartsNextAt;
  TORMELIX_FIELDS(Hero, StarSkill, StartsNextAt)
};

// A row of sheet `PlanetLessons`, keyed by the campaign planet whose first win opens the lessons.
struct PlanetLessonsRow {
  int Progress = 0;  // The campaign's progress once the planet is won: the planet after it.
  // First to last: the win starts the first; the end of the last closes the planet's flag.
  std::vector<std::string> Lessons;
  // The lessons that a login starts again, as long as the campaign has not gone past `Progress`.
  std::vector<std::string> Login;
  // The server keeps a flag for the planet: false from its first win until the last of `Lessons` ends.
  bool KeepsFlag = false;
  // While that flag is false, the main scene's first entry after a login starts the first lesson again.
  bool Resumed = false;
  // The step of the first lesson at which the win begins it, where the player stands once the win is over. It is
  // shown once, at the server's yes or when a screen reaches it first. Without one the win starts the lesson from its
  // first step, and only at the server's yes.
  std::optional<std::string> WinWaitsAt;
  // A refused start stops waiting for `WinWaitsAt`: for a step that a screen fires by itself whenever it opens, which
  // would show a lesson that is over.
  bool RefusalDropsWait = false;
  // Skips the first lesson for what the player owns already; a row with it does not look at the planet's flag.
  std::optional<IfOwnedRow> IfOwned;
  TORMELIX_FIELDS(Progress, Lessons, Login, KeepsFlag, Resumed, WinWaitsAt, RefusalDropsWait, IfOwned)
};

struct NewbieGuideTable {
  static constexpr std::string_view kPath = "autocode/newbie_guide";
  static NewbieGuideTable Load(const TableFile& file);

  NewbieGuideTable() = default;
  NewbieGuideTable(NewbieGuideTable&&) = default;
  NewbieGuideTable& operator=(NewbieGuideTable&&) = default;
  // A copy's rows lead to its own rows.
  NewbieGuideTable(const NewbieGuideTable& other);
  NewbieGuideTable& operator=(const NewbieGuideTable& other);

  Sheet<std::string, GuideStep> EventSpecific;
  Sheet<int, GuideEventRow> EventTotal;
  Sheet<int, GuiderRow> Guider;
  Sheet<std::string, GuideBattleRow> Battle;
  Sheet<int, PlanetLessonsRow> PlanetLessons;
  TORMELIX_FIELDS(EventSpecific, EventTotal, Guider, Battle, PlanetLessons)

  void Validate() const;

  // The row of a step; none for a name that has no row.
  std::optional<GuideStepRow> FindStep(std::string_view name) const;
  std::optional<GuideStepRow> FindStep(GuideStepName step) const { return FindStep(step.Name()); }

  const GuideEventRow* FindEvent(std::string_view eventName) const;
  // Null for a level without a level guide.
  const GuideEventRow* FindLevelGuide(int level) const;
  // The planet whose first win opens the lesson and whose flag its end may close; null for a lesson of no such planet.
  std::optional<int> FlaggedPlanetOf(std::string_view lesson) const;

 private:
  // Sets each row's `NextRow`.
  void linkSteps();
  void validateWin(int planet, const PlanetLessonsRow& row) const;
};

// The part of a step's name before its first "_": "StartFB_11" and "StartFB" give "StartFB", "UseEquip3_1"
// "UseEquip3".
std::string_view GuideMainName(std::string_view stepName);

// The forced events, in the order in which the guide leads through them.
inline constexpr std::string_view kForcedGuideEvents[] = {"FirstBattle", "Rename",       "LotteryGold", "LotteryMoney",
                                                          "StartFB",     "SecondBattle", "UseEquip",    "ThirdBattle"};

}  // namespace tormelix
