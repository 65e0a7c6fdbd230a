// The teams that the computer fields: a file for each named team, and one sheet of numbered ones.
#pragma once

#include <utility>
#include <variant>

#include "content/formation.h"
#include "content/tables/npc_table.h"

namespace tormelix {

// A text names a team file. A number is first looked up in the sheet `Team`, so 1001 and "1001" are different teams.
using TeamId = std::variant<int, std::string>;

// A number is a row of the sheet `NPC`, a text the path of a team file's record, such as "101.3".
using NpcId = std::variant<int, std::string>;

// Cell to record index in a team file; cell to NPC id in a numbered team.
using Formation = std::map<int, int>;

// A team's star skill: its id and level, written [id, level]; a slot written {"id": ..., "level": ...} reads the same.
struct StarSkillSlot {
  int id = 0;
  int level = 0;

  bool DecodeFrom(const Value& value, Decoder& decoder);
  Value ToValue() const { return Value::Array{id, level}; }
  bool operator==(const StarSkillSlot&) const = default;
};

struct TeamModule {
  static constexpr std::string_view kFolder = "autocode/team";
  static TeamModule Load(const TableFile& file);

  Sheet<int, NpcData> NpcDataMap;  // The indices may have gaps, and a record may stand in no cell.
  Formation TroopMap;
  std::optional<std::map<int, StarSkillSlot>> StarSkillMap;  // By slot, 1 or 2. No battle reads it.
  TORMELIX_FIELDS(NpcDataMap, TroopMap, StarSkillMap)

  void Validate() const;

  // Records that a reload took out. Units built before it still know them by their paths.
  Sheet<int, NpcData> dropped;
  void Succeed(const TeamModule& previous);
};

struct TeamRow {
  Formation TeamData;
  TORMELIX_FIELDS(TeamData)

  void Validate() const;
};

struct TeamTable {
  static constexpr std::string_view kPath = "autocode/team";
  static TeamTable Load(const TableFile& file);

  Sheet<int, TeamRow> Team;
  TORMELIX_FIELDS(Team)
};

// What one occupied cell fields.
struct TeamMember {
  NpcId npcId;
  const NpcData* data;
};

// The units of a team of either kind, by cell. Throws when there is no such team.
std::map<int, TeamMember> GetTeamMembers(const Tables& tables, const TeamId& teamId);

// Null for an unknown number, or an index that the team lacks. Throws when the path names no team.
const NpcData* FindNpcData(const Tables& tables, const NpcId& npcId);

namespace TEAM_DATA {

// Letters, digits and underscores: a name can neither leave the folder nor hide the dot of an NPC path.
bool IsTeamName(std::string_view name);

// The path under which a team is reloaded. Throws for anything but a team name.
std::string GetTeamAutocodePathByTeamName(std::string_view teamName);

// These throw when there is no such team.
const TeamModule& ImportTeamData(const Tables& tables, std::string_view teamName);
const Formation& GetTeamDataByTeamName(const Tables& tables, std::string_view teamName);
const NpcData* GetNpcDataByFullName(const Tables& tables, std::string_view npcPath);

// Reads the team's file again, or for the first time.
const TeamModule& UpdateTeam(Tables& tables, std::string_view teamName);

// An NPC path from its team name and record index, and back.
std::string GetNpcTypeId(std::string_view teamName, int index);
std::pair<std::string_view, int> GetTeamNameSuffixNpcId(std::string_view npcPath);

}  // namespace TEAM_DATA
}  // namespace tormelix
