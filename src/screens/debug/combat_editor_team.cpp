/*
 * Turns an editor team into the text of its team file and its NPC records into a CSV, and reads
 * that CSV back under the same value rules that the editor's fields follow. The functions here
 * answer texts and paths; the caller reads and writes the files. FormatCsv, ParseCsv,
 * CsvAttributes and the header constants share one column layout of ten fixed cells, five skill
 * cells and nineteen attributes, so a change to one must be carried into the others. ParseCsv
 * answers either records or a refusal, and the caller must look at the refusal first.
 */
#include "screens/debug/combat_editor_team.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "base/codec.h"
#include "base/json.h"
#include "base/text.h"
#include "content/formula/functions.h"
#include "content/tables/growth.h"
#include "content/tables/team_table.h"
#include "core/file.h"
#include "core/global.h"

namespace tormelix::COMBAT_EDITOR_TEAM {
namespace {

constexpr std::string_view kExtension = ".json";

// A caption row for whoever reads the spreadsheet. The leading commas push its names over the
// later attribute columns. ParseCsv skips it without looking at it.
constexpr std::string_view kCsvHeader1 =
    ",,,,,,,,,,,,,,,,,,BaoJiLv,BaoJiXiShu,GongSu,YiDongShuDu,DuoBiLv,XiXueXiShu,ZhiLiaoXiaoGuo,DuiRuraduShangHai,"
    "DuiRoravedShangHai,DuiViraShangHai,DuiRuraduDiKang,DuiRoravedDiKang,DuiViraDiKang,KangXuanYun,KangGuHuo,"
    "KangChenMo";
// One name per column, 10 + 5 + 19 = 34 in all. ParseCsv also splits this line to name the refused
// cell, so a column without a name here would be indexed past the end.
constexpr std::string_view kCsvHeader2 =
    "NPCId,RoleId,Level,Star,Quality,Hue,Scale,ColorR,ColorG,ColorB,Skill1,Skill2,Skill3,Skill4,Skill5,MaxHp,Attack,"
    "Defence,CriticalRate,CriticalCoef,AttFrequence,MoveSpeed,EvadeRate,HarmVampireCo,HealCo,RaceAttAddRuradu,"
    "RaceAttAddRoraved,RaceAttAddVira,RaceAttDefRuradu,RaceAttDefRoraved,RaceAttDefVira,AntiStunRate,"
    "AntiBewitchRate,AntiBanskillRate";
// FormatCsv pads or cuts to this many skill cells and ParseCsv counts the attribute columns from
// behind them, so the first attribute stands at index 10 + 5 = 15.
constexpr size_t kSkillCells = 5;

bool isNameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// A cell read as a number: surrounding blanks and a carriage return are allowed.
std::optional<double> numberOf(std::string_view cell) { return ParseNumber(Strip(ReplaceAll(cell, "\r", ""))); }

}  // namespace

bool IsValidField(NpcField field, double value) {
  // Both ends are allowed. A NaN fails each comparison and is therefore refused.
  const auto within = [value](double low, double high) { return value >= low && value <= high; };
  switch (field) {
    case NpcField::Quality: return within(1, ROLE_QUALITY_MAX);
    case NpcField::Level: return within(1, ROLE_LEVEL_MAX);
    case NpcField::Star: return within(1, ROLE_STAR_MAX);
    // Zero is shut out here, unlike the low ends of the other rules: 0.01 passes, 0 does not.
    case NpcField::Scale: return value > 0 && value <= 10;
    case NpcField::Color: return within(0, 255);
    case NpcField::Hue: return within(0, 360);
    case NpcField::SkillGrade: return within(0, 100);
  }
  return false;
}

bool checkTeamName(std::string_view name) { return TEAM_DATA::IsTeamName(name); }

std::string TeamFolderOnDisk() { return fmt::format("{}/{}", GGetScriptDirFullPath(), BATTLE_AUTOCODE_DIR); }

std::string TeamFileOnDisk(std::string_view teamName) {
  return fmt::format("{}/{}{}", TeamFolderOnDisk(), teamName, kExtension);
}

bool IsTeamOnDisk(std::string_view teamName) {
  // The length 3 is given because the set holds a null character, at which a plain literal would
  // end. A name with a separator or a null is answered with false before the disk is asked.
  const bool inTheFolder = teamName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
  return inTheFolder && FILES::IsExits(TeamFileOnDisk(teamName));
}

std::string CsvFileOnDisk(std::string_view teamName) {
  return fmt::format("{}/{}/{}.csv", TeamFolderOnDisk(), "temp", teamName);
}

// "autocode/team/foo.json" gives "foo": the prefix is found at 0, the run ends at 17, and 17 + 5
// is just the length of 22. Text around the match is kept, and each mismatch answers the item
// unchanged.
std::string TeamNameOfEntry(std::string_view item) {
  const std::string prefix = fmt::format("{}/", BATTLE_AUTOCODE_DIR);
  const size_t at = item.find(prefix);
  if (at == std::string_view::npos) return std::string(item);
  size_t end = at + prefix.size();
  while (end < item.size() && isNameCharacter(item[end])) ++end;
  const std::string_view run = item.substr(at + prefix.size(), end - at - prefix.size());
  // The run, any one character, then the extension without its dot.
  if (run.empty() || end + kExtension.size() > item.size() ||
      item.substr(end + 1, kExtension.size() - 1) != kExtension.substr(1)) {
    return std::string(item);
  }
  return fmt::format("{}{}{}", item.substr(0, at), run, item.substr(end + kExtension.size()));
}

bool MatchesSearch(std::string_view name, std::string_view search) {
  if (search.empty()) return true;
  // Letters, digits and "_" stand for themselves and "." for any character; anything else is taken literally.
  std::string pattern;
  // Builds a regular expression in which a typed bracket or star cannot act as an operator, since
  // an unbalanced "(" would otherwise make std::regex throw while the list is filled.
  for (const char c : search) {
    if (c == '.') {
      // Left unescaped, this is the one character that keeps its regular expression meaning.
      pattern += '.';
    } else if (isNameCharacter(c) || static_cast<unsigned char>(c) >= 0x80) {
      // Bytes from 0x80 up belong to multi-byte characters and go in as they are.
      pattern += c;
    } else {
      pattern += '\\';
      pattern += c;
    }
  }
  // A match anywhere is enough: "a.c" finds "xabc_1".
  return std::regex_search(std::string(name), std::regex(pattern));
}

std::string formatTeamData(const EditorTeam& team) {
  // Works on a copy, so the editor keeps its grade 0 skills on show while the file goes without
  // them.
  std::map<int, NpcData> records = team.NpcDataMap;
  for (auto& [id, record] : records)
    std::erase_if(record.SkillGrades, [](const auto& skill) { return skill.second < 1; });
  // One record, and the placement, a line each, so that a change reads well in a diff.
  std::string text = "{\n  \"NpcDataMap\": {";
  // The separator goes in front of each record and only becomes a comma after the first, so no
  // comma trails the last one, which JSON forbids.
  const char* separator = "\n";
  for (const auto& [id, record] : records) {
    text += fmt::format("{}    \"{}\": {}", separator, id, JSON::Encode(Encode(record)));
    separator = ",\n";
  }
  // With no records the opening brace is closed on its own line, giving "{},".
  text += records.empty() ? "},\n" : "\n  },\n";
  text += fmt::format("  \"TroopMap\": {},\n", JSON::Encode(Encode(team.NpcIdTroopMap)));
  text += fmt::format("  \"StarSkillMap\": {}\n}}\n", JSON::Encode(Encode(team.StarSkillMap)));
  return text;
}

int genNewNpcId(EditorTeam& team) {
  // With records 1, 2 and 3 and cells that name only 1 and 3, record 2 is dropped and 2 is
  // answered. A record that was saved but not yet placed is lost here too, so a caller that still
  // needs one must hold its own copy.
  std::erase_if(team.NpcDataMap, [&](const auto& record) {
    return std::ranges::none_of(team.NpcIdTroopMap, [&](const auto& cell) { return cell.second == record.first; });
  });
  int id = 1;
  while (team.NpcDataMap.contains(id)) ++id;
  return id;
}

bool checkNpcData(NpcData& record, const RoleRow& role) {
  bool updated = false;
  for (const int skill : role.SkillList) {
    // try_emplace leaves a grade that is already there alone; only a skill that was missing counts
    // as a change.
    if (record.SkillGrades.try_emplace(skill, 0).second) updated = true;
  }
  updated |= std::erase_if(record.SkillGrades, [&](const auto& skill) {
               return std::ranges::find(role.SkillList, skill.first) == role.SkillList.end();
             }) > 0;
  return updated;
}

const std::array<Attribute, 19>& CsvAttributes() {
  using enum Attribute;
  static constexpr std::array<Attribute, 19> kAttributes{
      MaxHp,           Attack,           Defence,           CriticalRate,   CriticalCoef,     AttFrequence,
      MoveSpeed,       EvadeRate,        HarmVampireCo,     HealCo,         RaceAttAddRuradu, RaceAttAddRoraved,
      RaceAttAddVira,  RaceAttDefRuradu, RaceAttDefRoraved, RaceAttDefVira, AntiStunRate,     AntiBewitchRate,
      AntiBanskillRate};
  return kAttributes;
}

std::string FormatCsv(EditorTeam& team) {
  std::vector<std::string> lines{std::string(kCsvHeader1), std::string(kCsvHeader2)};
  for (auto& [id, record] : team.NpcDataMap) {
    // Fills the team's own record, not a copy, so the overrides stay in the editor after the
    // export.
    if (!record.AttrMap) {
      record.AttrMap.emplace();
      for (const Attribute attribute : CsvAttributes()) (*record.AttrMap)[attribute] = NpcData::kOwnValue;
    }
    const std::array<int, 3> color = record.Color.value_or(std::array<int, 3>{255, 255, 255});
    std::vector<std::string> cells{std::to_string(id),
                                   std::to_string(record.RoleId),
                                   std::to_string(record.Level),
                                   std::to_string(record.Star),
                                   std::to_string(record.Quality),
                                   NumberText(record.Hue.value_or(0)),
                                   NumberText(record.Scale.value_or(1)),
                                   std::to_string(color[0]),
                                   std::to_string(color[1]),
                                   std::to_string(color[2])};
    for (const auto& [skill, grade] : record.SkillGrades) cells.push_back(fmt::format("{}={}", skill, grade));
    // Makes the row exactly 15 cells long before the attributes follow: two skills leave three
    // empty cells, and skills beyond the fifth are cut.
    cells.resize(10 + kSkillCells);
    for (const Attribute attribute : CsvAttributes()) {
      const auto value = record.AttrMap->find(attribute);
      // An override map may lack some attributes; their cells get the same own-value mark as a
      // record without overrides.
      cells.push_back(NumberText(value == record.AttrMap->end() ? NpcData::kOwnValue : value->second));
    }
    lines.push_back(fmt::format("{}", fmt::join(cells, ",")));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

CsvRead ParseCsv(std::string_view text, const std::map<int, int>& placement, const RoleTable& roles) {
  CsvRead read;
  const std::vector<std::string> names = Split(kCsvHeader2, ",");
  const std::vector<std::string> lines = Split(text, "\n");
  // Data starts at index 2, below the two header lines, and the first empty line ends the reading,
  // so a final line break does no harm.
  for (size_t line = 2; line < lines.size() && !lines[line].empty(); ++line) {
    const std::vector<std::string> cells = Split(lines[line], ",");
    const auto shown = [&](size_t column) {
      return column < cells.size() ? std::string(Strip(ReplaceAll(cells[column], "\r", ""))) : std::string();
    };
    // The leftmost cell that would make a team that neither the editor nor a battle loads.
    std::optional<size_t> refused;
    // Keeps the first call only. The cells are checked from left to right, braced initialisers
    // included, so the first is also the leftmost.
    const auto refuse = [&](size_t column) {
      if (!refused) refused = column;
    };
    const auto number = [&](size_t column) { return column < cells.size() ? numberOf(cells[column]) : std::nullopt; };
    const auto field = [&](size_t column, NpcField rule) {
      const std::optional<double> value = number(column);
      if (value && !IsValidField(rule, *value)) refuse(column);
      return value;
    };
    const auto wholeField = [&](size_t column, NpcField rule, int fallback) {
      const std::optional<double> value = field(column, rule);
      // Checks the rule again because field answers a refused value too; the cast then gets only
      // numbers in range. A Level of 2.7 becomes 2, and an empty cell takes the fallback.
      return value && IsValidField(rule, *value) ? static_cast<int>(*value) : fallback;
    };
    const std::optional<double> idCell = number(0);
    const std::optional<int> id = idCell ? formula::ToWhole(*idCell) : std::nullopt;
    if (!id || *id < 1) refuse(0);
    const std::optional<double> roleCell = number(1);
    const std::optional<int> roleId = roleCell ? formula::ToWhole(*roleCell) : std::nullopt;
    if (!roleId || !roles.Role.Find(*roleId)) refuse(1);

    NpcData record;
    record.RoleId = roleId.value_or(0);
    record.Level = wholeField(2, NpcField::Level, 1);
    record.Star = wholeField(3, NpcField::Star, 1);
    record.Quality = wholeField(4, NpcField::Quality, 1);
    record.Hue = field(5, NpcField::Hue);
    record.Scale = field(6, NpcField::Scale);
    record.Color = std::array<int, 3>{wholeField(7, NpcField::Color, 255), wholeField(8, NpcField::Color, 255),
                                      wholeField(9, NpcField::Color, 255)};
    for (size_t column = 10; column < 10 + kSkillCells && column < cells.size(); ++column) {
      const std::vector<std::string> skill = Split(cells[column], "=");
      // A skill cell has the form "id=grade", such as "101=3". Empty cells and cells of another
      // shape are passed over, not refused.
      if (skill.size() != 2) continue;
      const std::optional<double> skillId = numberOf(skill[0]);
      const std::optional<double> grade = numberOf(skill[1]);
      if (!skillId || !grade) continue;
      const std::optional<int> wholeId = formula::ToWhole(*skillId);
      if (!wholeId || *wholeId < 1 || !IsValidField(NpcField::SkillGrade, *grade)) {
        refuse(column);
        continue;
      }
      record.SkillGrades[*wholeId] = static_cast<int>(*grade);
    }
    record.AttrMap.emplace();
    for (size_t n = 0; n < CsvAttributes().size(); ++n) {
      const size_t column = 10 + kSkillCells + n;
      const std::optional<double> value = number(column);
      if (value && !std::isfinite(*value)) refuse(column);
      (*record.AttrMap)[CsvAttributes()[n]] = value.value_or(NpcData::kOwnValue);
    }
    if (refused) {
      const std::string cell = shown(*refused);
      return {.refusal = fmt::format("第{}行第{}列{}不可用：{}", line + 1, *refused + 1, names[*refused],
                                     cell.empty() ? "空" : cell)};
    }
    // When two lines give the same id, the later one replaces the earlier.
    read.records[*id] = std::move(record);
  }
  for (const auto& [cell, id] : placement) {
    // Placement is not part of the CSV, so a cell whose NPC has no line would be left pointing at
    // no record.
    if (!read.records.contains(id)) return {.refusal = fmt::format("CSV文件缺少已布阵的NPC {}", id)};
  }
  return read;
}

}  // namespace tormelix::COMBAT_EDITOR_TEAM
