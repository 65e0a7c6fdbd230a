/*
 * Follows a team edited in the combat editor out to its JSON file and its CSV and back in, and
 * checks the rules applied on the way. File tests format a team and load the text through the
 * module the battle uses, without touching the disk. Others cover free record ids, matching skills
 * to a role, team names and the list's search. The CSV tests run in a fixture with the runtime up,
 * because parsing checks cells against the role table.
 */
#include "screens/debug/combat_editor_team.h"

#include "base/json.h"
#include "base/text.h"
#include "content/tables/team_table.h"
#include "core/import.h"
#include "support/runtime_test.h"

namespace tormelix::COMBAT_EDITOR_TEAM {
namespace {

// Colour, hue and scale are fixed to recognisable values, so a round trip that loses one of them
// can be noticed.
NpcData Npc(int roleId, SkillGradeMap grades) {
  return {
      .RoleId = roleId, .SkillGrades = std::move(grades), .Color = std::array{255, 128, 0}, .Hue = 30, .Scale = 1.5};
}

TeamModule Reread(const std::string& text) { return TeamModule::Load({"autocode/team/t.json", JSON::Decode(text)}); }

TEST(CombatEditorTeamTest, TheTeamFileReadsBackAsTheBattleReadsItWithoutUnownedSkills) {
  EditorTeam team;
  // Record ids 1 and 3 leave a gap, and cells 7 and 8 share record 1: neither consecutive ids nor
  // one record per cell may be assumed.
  team.NpcDataMap[1] = Npc(2101, {{21011, 1}, {21012, 0}});
  team.NpcDataMap[3] = Npc(2102, {{21021, 7}});
  team.NpcIdTroopMap = {{7, 1}, {8, 1}, {32, 3}};
  team.StarSkillMap[2] = {51001, 40};
  const TeamModule module = Reread(formatTeamData(team));
  module.Validate();
  EXPECT_EQ(module.TroopMap, team.NpcIdTroopMap);
  EXPECT_EQ(module.NpcDataMap.At(1).SkillGrades, (SkillGradeMap{{21011, 1}}));  // Grade 0 is how the editor shows none.
  EXPECT_EQ(module.NpcDataMap.At(3).Hue, 30);
  EXPECT_EQ(module.NpcDataMap.At(3).Color, (std::array{255, 128, 0}));
  ASSERT_TRUE(module.StarSkillMap);
  EXPECT_EQ(module.StarSkillMap->at(2), (StarSkillSlot{51001, 40}));
  EXPECT_EQ(team.NpcDataMap.at(1).SkillGrades.size(), 2U);  // The editor keeps showing it.

  // An empty team still writes its star skill map, so it reads back as present and empty. A file
  // without that key gives no map at all, which is a different state.
  const TeamModule empty = Reread(formatTeamData({}));
  EXPECT_TRUE(empty.NpcDataMap.empty() && empty.TroopMap.empty());
  EXPECT_TRUE(empty.StarSkillMap && empty.StarSkillMap->empty());
}

TEST(CombatEditorTeamTest, AStarSkillWrittenAsARecordReadsLikeAPair) {
  const TeamModule module = Reread(R"({"NpcDataMap": {}, "TroopMap": {},
                                        "StarSkillMap": {"1": {"id": 51002, "level": 3}, "2": [51003, 4]}})");
  EXPECT_EQ(module.StarSkillMap->at(1), (StarSkillSlot{51002, 3}));
  EXPECT_EQ(module.StarSkillMap->at(2), (StarSkillSlot{51003, 4}));
  EXPECT_FALSE(Reread(R"({"NpcDataMap": {}, "TroopMap": {}})").StarSkillMap);
}

TEST(CombatEditorTeamTest, ANewIdIsTheSmallestFreeOneOnceUnplacedRecordsAreDropped) {
  EditorTeam team;
  team.NpcDataMap = {{1, Npc(2101, {})}, {3, Npc(2101, {})}};
  team.NpcIdTroopMap = {{5, 3}};
  // Only record 3 is placed, in cell 5. Record 1 is therefore dropped by the call itself, which
  // frees its id.
  EXPECT_EQ(genNewNpcId(team), 1);
  EXPECT_FALSE(team.NpcDataMap.contains(1));
  EXPECT_EQ(genNewNpcId(team), 1);  // Nothing is stored until it is saved.
  team.NpcDataMap[1] = Npc(2101, {});
  // The record must be placed as well as stored, or the next call would drop it again and return
  // 1. With 1 and 3 both in use, the gap at 2 is next.
  team.NpcIdTroopMap[6] = 1;
  EXPECT_EQ(genNewNpcId(team), 2);
}

TEST(CombatEditorTeamTest, ALoadGivesARecordItsRolesSkillsAndOnlyThose) {
  RoleRow role;
  role.SkillList = {21011, 21012};
  NpcData record = Npc(2101, {{21011, 4}, {99999, 2}});
  // True means that the record was changed: 21012 is added at grade 0, the foreign 99999 is
  // removed, and 21011 keeps its 4. The second call finds nothing left to do and returns false.
  EXPECT_TRUE(checkNpcData(record, role));
  EXPECT_EQ(record.SkillGrades, (SkillGradeMap{{21011, 4}, {21012, 0}}));
  EXPECT_FALSE(checkNpcData(record, role));
}

TEST(CombatEditorTeamTest, NamesAndTheTeamList) {
  for (const auto& [name, valid] : {std::pair{"ace_10_1", true},
                                    {"Test9", true},
                                    {"", false},
                                    {"../x", false},
                                    {"a b", false},
                                    {"队伍", false},
                                    {"a.json", false}}) {
    EXPECT_EQ(checkTeamName(name), valid) << name;
  }
  EXPECT_EQ(TeamNameOfEntry("autocode/team/ace_10_1.json"), "ace_10_1");
  // An entry without the .json ending is handed back whole, folder included.
  EXPECT_EQ(TeamNameOfEntry("autocode/team/temp"), "autocode/team/temp");
  EXPECT_TRUE(MatchesSearch("1010.json", "10"));
  EXPECT_FALSE(MatchesSearch("1201.json", "10"));
  // There is no dot in the name, so the search text does act as a pattern. An empty one matches
  // too.
  EXPECT_TRUE(MatchesSearch("temp", "."));
  EXPECT_TRUE(MatchesSearch("temp", ""));
  EXPECT_FALSE(MatchesSearch("ab", "a("));  // Taken literally, not as a broken pattern.
}

// The CSV's reading needs the role table.
class CombatEditorCsvTest : public RuntimeTest {
 protected:
  // The placements go in along with the text, so that records can be checked against the cells
  // that use them.
  CsvRead Parse(const std::string& text, const EditorTeam& team) {
    return ParseCsv(text, team.NpcIdTroopMap, GImport<RoleTable>());
  }
};

TEST_F(CombatEditorCsvTest, TheCsvCarriesRecordsOutAndBack) {
  EditorTeam team;
  team.NpcDataMap[1] = Npc(2101, {{21011, 1}, {21012, 1}});
  team.NpcDataMap[2] = Npc(2102, {});
  team.NpcDataMap[2].AttrMap = {{Attribute::Attack, 500}};
  team.NpcIdTroopMap = {{7, 1}, {8, 2}};
  const std::string text = FormatCsv(team);
  const std::vector<std::string> lines = Split(text, "\n");
  // Two heading lines and one line for each record, with no line break at the end.
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_FALSE(text.ends_with('\n'));
  const std::vector<std::string> first = Split(lines[2], ",");
  ASSERT_EQ(first.size(), 34U);
  // Skills start at the eleventh cell, one to a cell as id=grade, and cells without a skill stay
  // empty. An attribute without an override is written as -1.
  EXPECT_EQ(first[10], "21011=1");
  EXPECT_EQ(first[11], "21012=1");
  EXPECT_EQ(first[12], "");
  EXPECT_EQ(first[16], "-1");
  // A record without overrides gets them, as -1s, in the editor's own data.
  ASSERT_TRUE(team.NpcDataMap.at(1).AttrMap);
  EXPECT_EQ(team.NpcDataMap.at(1).AttrMap->size(), 19U);

  // A blank and a carriage return are put before every line break; the reader must cope with both.
  const CsvRead read = Parse(ReplaceAll(text, "\n", " \r\n"), team);
  ASSERT_EQ(read.refusal, "");
  EXPECT_EQ(read.records.at(1).SkillGrades, team.NpcDataMap.at(1).SkillGrades);
  EXPECT_EQ(read.records.at(1).Color, (std::array{255, 128, 0}));
  EXPECT_EQ(read.records.at(2).AttrMap->at(Attribute::Attack), 500);
  EXPECT_EQ(read.records.at(2).AttrMap->at(Attribute::MaxHp), -1);
}

TEST_F(CombatEditorCsvTest, ACsvThatWouldBreakTheTeamIsRefused) {
  EditorTeam team;
  team.NpcDataMap[1] = Npc(2101, {});
  team.NpcDataMap[2] = Npc(2101, {});
  team.NpcIdTroopMap = {{7, 1}, {8, 2}};
  const std::vector<std::string> lines = Split(FormatCsv(team), "\n");
  // Leaves out record 2, which cell 8 still uses.
  EXPECT_NE(Parse(lines[0] + "\n" + lines[1] + "\n" + lines[2], team).refusal, "");
  // Repeats the last record with its id 2 turned into x, so the row has every cell but no usable
  // id.
  EXPECT_NE(Parse(FormatCsv(team) + "\nx" + lines[3].substr(1), team).refusal, "");
  // An empty line ends the records.
  EXPECT_EQ(Parse(FormatCsv(team) + "\n\nx", team).records.size(), 2U);
}

// What the editor's own fields refuse, and what no team file can hold, is refused by line and column; a cell without a
// number stays absent, as the fields read it.
TEST_F(CombatEditorCsvTest, ACellThatTheFieldsWouldRefuseIsRefusedWhereItStands) {
  EditorTeam team;
  team.NpcDataMap[1] = Npc(2101, {{21011, 1}});
  team.NpcIdTroopMap = {{7, 1}};
  const std::vector<std::string> lines = Split(FormatCsv(team), "\n");
  const auto withCell = [&](size_t column, const std::string& text) {
    std::vector<std::string> cells = Split(lines[2], ",");
    cells[column] = text;
    return Parse(fmt::format("{}\n{}\n{}", lines[0], lines[1], fmt::join(cells, ",")), team);
  };
  for (const auto& [column, text, refusal] : {
           std::tuple{0, "0", "第3行第1列NPCId不可用：0"},
           {1, "", "第3行第2列RoleId不可用：空"},
           {1, "9999", "第3行第2列RoleId不可用：9999"},
           {2, "0", "第3行第3列Level不可用：0"},
           {3, " 0\r", "第3行第4列Star不可用：0"},
           {4, "13", "第3行第5列Quality不可用：13"},
           {5, "nan", "第3行第6列Hue不可用：nan"},
           {6, "inf", "第3行第7列Scale不可用：inf"},
           {7, "256", "第3行第8列ColorR不可用：256"},
           {10, "21011=nan", "第3行第11列Skill1不可用：21011=nan"},
           {10, "21011=101", "第3行第11列Skill1不可用：21011=101"},
           {17, "-inf", "第3行第18列Defence不可用：-inf"},
       }) {
    EXPECT_EQ(withCell(column, text).refusal, refusal) << column << " " << text;
  }
  // Text that is no number leaves the level at its default of 1, whereas 0, nan and inf do read as
  // numbers and are refused above.
  const CsvRead read = withCell(2, "abc");
  ASSERT_EQ(read.refusal, "");
  EXPECT_EQ(read.records.at(1).Level, 1);
}

}  // namespace
}  // namespace tormelix::COMBAT_EDITOR_TEAM
