// Every kind of role: the heroes and units that a player collects, their variants in enemy teams (the role's id x 10
// + 0 to 3), summoned units and bosses.
#pragma once

#include <array>

#include "content/char_kind.h"
#include "content/requirement.h"
#include "content/tables/growth.h"
#include "content/tables/tables.h"

namespace tormelix {

class Decoder;

// Skill type id to grade. A skill without an entry counts as grade 1.
using SkillGradeMap = std::map<int, int>;

// The room that a role takes, in cells; written [columns, rows, height]. The height only shapes its hit box.
struct Footprint {
  int columns = 1;
  int rows = 1;
  double height = 1;

  bool DecodeFrom(const Value& value, Decoder& decoder);
};

// In the file, a row with the column `Like` starts as a copy of that earlier row and gives only what differs.
struct RoleRow {
  std::string Name;
  std::string Desc;
  CharKind CharType = CharKind::CHAR_TYPE_NORMAL;
  Race CharRace = Race::CHAR_RACE_NIL;
  Floor AirGround = Floor::FLOOR_GROUND;
  std::string LandAir;  // What it can attack, in words.
  int AttRange = 0;     // Shown only: its skills decide how far it reaches.
  Footprint InitCapacity;
  int InitStar = 1;

  std::string IconPath;
  std::string ThumbnailPath;
  std::string ArmatureKey;
  double ArmatureScale = 1;
  double DisplayScaleX = 1;  // Its size against a one-cell soldier: effects on it grow by this, its model shrinks.
  double DisplayScaleY = 1;

  std::vector<int> SkillList;                   // The first is the normal attack.
  std::map<int, int> GetCondition;              // Skill to the quality that opens it; open from the start without.
  std::map<int, int> SkillArmature;             // Skill to the n of its animation "skill_n".
  std::vector<std::string> GradeupRequirement;  // For each skill of the list, the key of its price curve.

  Requirement SummonRequirement;
  Sheet<int, Requirement> StarupRequirement;     // By the current star.
  Sheet<int, Requirement> QualityupRequirement;  // By the current quality.
  Sheet<int, std::map<int, int>> EquipmentInfo;  // Quality to slot to the equipment that it takes.

  TORMELIX_FIELDS(Name, Desc, CharType, CharRace, AirGround, LandAir, AttRange, InitCapacity, InitStar, IconPath,
                  ThumbnailPath, ArmatureKey, ArmatureScale, DisplayScaleX, DisplayScaleY, SkillList, GetCondition,
                  SkillArmature, GradeupRequirement, SummonRequirement, StarupRequirement, QualityupRequirement,
                  EquipmentInfo)

  // The columns named after the growing attributes, each written {equation name: parameter}.
  std::array<std::optional<Growth>, kDynaAttrCount> growths;

  void Validate() const;

  // None for an attribute that does not grow, and beyond the end of its curve.
  std::optional<double> GetDynaAttr(Attribute attribute, const RoleRank& rank) const;

  // The value before equipment: the rank itself, a growing attribute or a plain column.
  std::optional<double> GetRawAttr(Attribute attribute, const RoleRank& rank) const;

  // The experience that fills a level; none for a level that the role cannot reach.
  std::optional<double> GetExpLimit(int level) const;

  // The item that its pieces are.
  int GetRoleDebirsType() const;

  // The skills that open at exactly this quality, and all that a role of this quality has, both in list order.
  std::vector<int> GetOpenSkills(int quality) const;
  std::vector<int> SkillsAt(int quality) const;
};

struct EquationRow {
  GrowthEquation Equation;
  TORMELIX_FIELDS(Equation)
};

struct QualityViewRow {
  int ColorIndex = 1;  // The number of the colour in picture names.
  std::string ColorText;
  std::string ColorValue;                // "0xd0d0d0"
  std::optional<std::string> ExtraText;  // The step within the colour: "+1".
  TORMELIX_FIELDS(ColorIndex, ColorText, ColorValue, ExtraText)

  std::string FullText() const { return ColorText + ExtraText.value_or(""); }
};

// How the hero screens show one attribute.
struct StatsViewRow {
  Attribute Key = Attribute::MaxHp;
  std::string Name;
  int Precision = 2;
  bool Percent = false;
  bool Condition = false;  // Hidden while both the value and its bonus are 0.
  TORMELIX_FIELDS(Key, Name, Precision, Percent, Condition)
};

struct RoleTable {
  static constexpr std::string_view kPath = "autocode/role";
  static RoleTable Load(const TableFile& file);

  Sheet<std::string, EquationRow> Equation;
  Sheet<std::string, Growth> EquationID;  // The gas prices of skill grades; the one column is `EquationConfig`.
  Sheet<int, QualityViewRow> QualityView;
  Sheet<int, StatsViewRow> StatsView;  // In display order.
  Sheet<int, RoleRow> Role;

  const GrowthEquation& GetEquation(std::string_view name) const { return Equation.At(name).Equation; }
  std::optional<double> GetAttrByEquationId(std::string_view key, int grade) const;
  const StatsViewRow* GetAttrConfig(Attribute attribute) const;
};

inline constexpr int kRolePieceBase = 600000;
constexpr int GetRoleTypeIdByDebris(int itemTypeId) { return itemTypeId % kRolePieceBase; }

}  // namespace tormelix
