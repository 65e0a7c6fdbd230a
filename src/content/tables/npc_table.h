// Units that the computer fields. The numbered ones are here; each team file describes its own in the same form.
#pragma once

#include <array>

#include "content/tables/role_table.h"

namespace tormelix {

struct NpcData {
  static constexpr double kOwnValue = -1;  // In `AttrMap`: no override.

  int RoleId = 0;
  int Level = 1;
  int Star = 1;
  int Quality = 1;
  SkillGradeMap SkillGrades;  // Exactly the skills that it has, whatever its role lists.
  std::optional<std::array<int, 3>> Color;
  std::optional<double> Hue;
  std::optional<double> Scale;
  std::optional<std::map<Attribute, double>> AttrMap;
  TORMELIX_FIELDS(RoleId, Level, Star, Quality, SkillGrades, Color, Hue, Scale, AttrMap)

  void Validate() const;

  RoleRank Rank() const { return {Level, Star, Quality}; }

  // The value that replaces the role's own, if there is one.
  std::optional<double> Override(Attribute attribute) const;
};

struct NpcTable {
  static constexpr std::string_view kPath = "autocode/npc";
  static NpcTable Load(const TableFile& file);

  Sheet<int, NpcData> NPC;
  TORMELIX_FIELDS(NPC)
};

}  // namespace tormelix
