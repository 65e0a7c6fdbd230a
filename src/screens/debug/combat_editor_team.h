// The combat editor's team as it lies on disk: the team file that the battle reads, and the CSV with which its NPC
// records go out to a spreadsheet and come back. Nothing here touches a screen, so the rules can be tested alone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/tables/npc_table.h"

namespace tormelix::COMBAT_EDITOR_TEAM {

inline constexpr std::string_view BATTLE_AUTOCODE_DIR = "autocode/team";

// What the editor holds of one team.
struct EditorTeam {
  std::map<int, NpcData> NpcDataMap;                // By NPC id.
  std::map<int, int> NpcIdTroopMap;                 // Cell 1 to 50 to NPC id; one NPC may stand in several cells.
  std::map<int, std::pair<int, int>> StarSkillMap;  // Slot 1 or 2 to skill id and level.
};

// The NPC's values that the editor's fields hold, and that a CSV line brings back.
enum class NpcField { Quality, Level, Star, Scale, Color, Hue, SkillGrade };
// Whether the field takes that value: what the editor paints red and refuses to save, the import refuses as well, so
// that every team the editor writes can be loaded again.
bool IsValidField(NpcField field, double value);

// Letters, digits and underscores only, so that a name can never leave the team folder.
bool checkTeamName(std::string_view name);

// On disk, under the folder that holds autocode/.
std::string TeamFolderOnDisk();
std::string TeamFileOnDisk(std::string_view teamName);
// Whether the team folder holds a module of that name, which may break the name rule if it was made by hand. A name
// that would reach out of the folder names none.
bool IsTeamOnDisk(std::string_view teamName);
std::string CsvFileOnDisk(std::string_view teamName);

// A list item, "autocode/team/" and a folder entry, as a team name: the name before the extension, or the whole item
// when it holds none.
std::string TeamNameOfEntry(std::string_view item);
// Whether the name holds a match of the search text, in which "." matches any character. An empty text matches all.
bool MatchesSearch(std::string_view name, std::string_view search);

// The team file's text. Grades below 1 are the editor's way of showing a skill that the NPC lacks, and are left out.
std::string formatTeamData(const EditorTeam& team);

// Drops the records that no cell names, then answers the smallest free id.
int genNewNpcId(EditorTeam& team);

// Gives the record every skill of its role that it lacks, at grade 0, and takes out those that the role does not have.
// Answers whether it changed anything.
bool checkNpcData(NpcData& record, const RoleRow& role);

// The 19 attributes that a CSV line overrides, in the order of its columns.
const std::array<Attribute, 19>& CsvAttributes();

// The CSV text, a line per record in ascending id. A record that has no attribute overrides gets one of -1s first.
std::string FormatCsv(EditorTeam& team);

// The records of a CSV text, or why it is refused, by line and column as a spreadsheet counts them: a line without an
// id or a role of the table, a number that the editor's field would refuse or that is not finite; or a placed NPC that
// it lacks. A cell that holds no number is absent, as the editor's fields read it.
struct CsvRead {
  std::map<int, NpcData> records;
  std::string refusal;
};
CsvRead ParseCsv(std::string_view text, const std::map<int, int>& placement, const RoleTable& roles);

}  // namespace tormelix::COMBAT_EDITOR_TEAM
