/*
 * Loads team formations and resolves team and NPC ids to their records. A team is either a row of
 * the TeamTable, whose members are rows of the NpcTable, or a file of its own that carries its
 * records, whose members are named "team.index". Lookups by name go through ImportTeamData, which
 * checks the name and fails when there is no such team. Records that a reload removes are kept in
 * `dropped`, so that their full names still resolve.
 */
#include "content/tables/team_table.h"

#include <algorithm>

#include "content/tables/row_decoding.h"

namespace tormelix {
namespace {

void checkCells(const Formation& formation) {
  for (const auto& [cell, unit] : formation) {
    if (!GRID::IsCellIndex(cell)) Fail(fmt::format("there is no cell {}", cell));
  }
}

}  // namespace

// Accepts the list [id, level] or a map with both keys; a map that lacks either is rejected.
bool StarSkillSlot::DecodeFrom(const Value& value, Decoder& decoder) {
  if (!value.IsMap()) return DecodePositional(value, decoder, id, level);
  const Value* skill = value.Find("id");
  const Value* grade = value.Find("level");
  if (!skill || !grade) return decoder.Expected(value, "[id, level]");
  return Decode(*skill, id, decoder) && Decode(*grade, level, decoder);
}

TeamModule TeamModule::Load(const TableFile& file) {
  TeamModule team;
  Decoder decoder(file.name);
  DecodeRow(file.root, decoder, team, {"NpcDataMap", "TroopMap"});
  return team;
}

void TeamModule::Validate() const {
  checkCells(TroopMap);
  // GetTeamMembers fetches these records with `At`, so each index in the formation needs one.
  for (const auto& [cell, index] : TroopMap) {
    if (!NpcDataMap.contains(index)) Fail(fmt::format("cell {} names the missing record {}", cell, index));
  }
}

// Runs on the new version before it is swapped in. Starting from the previous `dropped` carries
// records across several reloads: if record 2 goes in one reload and returns in the next, its old
// copy stays here, but lookups try NpcDataMap first. If it goes again, the later copy replaces the
// older.
void TeamModule::Succeed(const TeamModule& previous) {
  dropped = previous.dropped;
  for (const auto& [index, record] : previous.NpcDataMap) {
    if (!NpcDataMap.contains(index)) dropped[index] = record;
  }
}

void TeamRow::Validate() const { checkCells(TeamData); }

TeamTable TeamTable::Load(const TableFile& file) { return DecodeAs<TeamTable>(file.root, file.name); }

std::map<int, TeamMember> GetTeamMembers(const Tables& tables, const TeamId& teamId) {
  std::map<int, TeamMember> members;
  const int* number = std::get_if<int>(&teamId);
  // A number is tried as a row of the TeamTable first; without a row it falls through and serves
  // as a file name, so 12 becomes the team "12".
  if (const TeamRow* row = number ? tables.Get<TeamTable>().Team.Find(*number) : nullptr) {
    for (const auto& [cell, npcId] : row->TeamData) members[cell] = {npcId, &tables.Get<NpcTable>().NPC.At(npcId)};
    return members;
  }
  const std::string name = number ? std::to_string(*number) : std::get<std::string>(teamId);
  const TeamModule& team = TEAM_DATA::ImportTeamData(tables, name);
  for (const auto& [cell, index] : team.TroopMap) {
    // The record pointers lead into the loaded tables, and nothing is copied.
    members[cell] = {TEAM_DATA::GetNpcTypeId(name, index), &team.NpcDataMap.At(index)};
  }
  return members;
}

// Null means that the record is missing. A malformed path or an unknown team fails instead.
const NpcData* FindNpcData(const Tables& tables, const NpcId& npcId) {
  if (const int* number = std::get_if<int>(&npcId)) return tables.Get<NpcTable>().NPC.Find(*number);
  return TEAM_DATA::GetNpcDataByFullName(tables, std::get<std::string>(npcId));
}

namespace TEAM_DATA {

// Without slashes and dots, a name stays a single file name in the family's folder, and the first
// dot of an NPC path marks where the team name ends.
bool IsTeamName(std::string_view name) {
  const auto isAllowed = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  return !name.empty() && std::ranges::all_of(name, isAllowed);
}

std::string GetTeamAutocodePathByTeamName(std::string_view teamName) {
  if (!IsTeamName(teamName)) Fail(fmt::format("\"{}\" is no team name", teamName));
  return fmt::format("{}/{}", TeamModule::kFolder, teamName);
}

const TeamModule& ImportTeamData(const Tables& tables, std::string_view teamName) {
  // A malformed name is never looked up, and ends in the same error as an unknown team.
  const TeamModule* team = IsTeamName(teamName) ? tables.Find<TeamModule>(teamName) : nullptr;
  if (!team) Fail(fmt::format("there is no team \"{}\"", teamName));
  return *team;
}

const Formation& GetTeamDataByTeamName(const Tables& tables, std::string_view teamName) {
  return ImportTeamData(tables, teamName).TroopMap;
}

const NpcData* GetNpcDataByFullName(const Tables& tables, std::string_view npcPath) {
  const auto [teamName, index] = GetTeamNameSuffixNpcId(npcPath);
  const TeamModule& team = ImportTeamData(tables, teamName);
  const NpcData* record = team.NpcDataMap.Find(index);
  // The current records come first, so `dropped` answers only for an index that the present
  // version lacks.
  return record ? record : team.dropped.Find(index);
}

const TeamModule& UpdateTeam(Tables& tables, std::string_view teamName) {
  // Reload does nothing for a team that was not loaded yet; the import below then reads it from
  // its file. The path must equal the one that `Tables::Find` builds, since it is the cache's key.
  tables.Reload(GetTeamAutocodePathByTeamName(teamName));
  return ImportTeamData(tables, teamName);
}

std::string GetNpcTypeId(std::string_view teamName, int index) { return fmt::format("{}.{}", teamName, index); }

// "boss.12" gives "boss" and 12. A missing dot, a suffix that is no integer, or one too large for
// an int fails. The returned name is a view into `npcPath` and must not outlive its text.
std::pair<std::string_view, int> GetTeamNameSuffixNpcId(std::string_view npcPath) {
  const size_t dot = npcPath.find('.');
  const std::optional<int64_t> index = dot == std::string_view::npos ? std::nullopt : ParseInt(npcPath.substr(dot + 1));
  if (!index || !std::in_range<int>(*index)) Fail(fmt::format("\"{}\" is no NPC path", npcPath));
  return {npcPath.substr(0, dot), static_cast<int>(*index)};
}

}  // namespace TEAM_DATA
}  // namespace tormelix
