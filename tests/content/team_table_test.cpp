/*
 * Checks how a team's name or number leads to its members, and how a path such as "101.6" leads to
 * one record. The shipped teams are read through one shared set of tables, which lets tests
 * compare records by address. The tests of new, changed and broken teams write a file of their own
 * into a temporary directory and have their own tables on it.
 */
#include "content/tables/team_table.h"

#include <gmock/gmock.h>

#include "content/formula_fakes.h"
#include "content/tables/skill_table.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Built on first use and never changed. Pointers to records from separate calls can be compared
// only because they come from the same tables.
const Tables& shipped() {
  static const Tables tables;
  return tables;
}

// Returns nothing because ASSERT_TRUE leaves the function on failure. An unknown role ends the
// check of this unit, and the caller goes on with the next cell.
void expectFieldable(const NpcData& unit, int cell) {
  const RoleRow* role = shipped().Get<RoleTable>().Role.Find(unit.RoleId);
  ASSERT_TRUE(role) << "role " << unit.RoleId;
  // Cells up to kFloorCells are on the ground, and those above it are in the air.
  EXPECT_EQ(role->AirGround, cell > GRID::kFloorCells ? Floor::FLOOR_AIR : Floor::FLOOR_GROUND) << "cell " << cell;
  for (const auto& [skill, grade] : unit.SkillGrades) {
    EXPECT_TRUE(shipped().Get<SkillTable>().Skill.contains(skill)) << "skill " << skill;
  }
}

TEST(TeamTableTest, EveryTeamNamesRolesOfItsFloorAndSkillsThatExist) {
  // Teams come from two places: files, listed here by name, and rows of the sheet, added below by
  // number.
  std::vector<TeamId> teams(shipped().List<TeamModule>().begin(), shipped().List<TeamModule>().end());
  for (const auto& [number, row] : shipped().Get<TeamTable>().Team) teams.emplace_back(number);
  // Keeps the loop from passing on a list that is empty or nearly so.
  ASSERT_GT(teams.size(), 1000u);
  for (const TeamId& team : teams) {
    // The developers' target practice fills both floors with one ground role.
    if (team == TeamId("test_0")) continue;
    SCOPED_TRACE(testing::PrintToString(team));
    const auto members = GetTeamMembers(shipped(), team);
    EXPECT_FALSE(members.empty());
    for (const auto& [cell, member] : members) expectFieldable(*member.data, cell);
  }
}

TEST(TeamTableTest, CellsShareTheRecordTheyNameAndEveryRecordHasAPath) {
  const auto members = GetTeamMembers(shipped(), "101");
  EXPECT_EQ(members.size(), 11u);
  EXPECT_EQ(members.at(10).npcId, NpcId("101.6"));
  // Cells 3 and 10 name the same record and get the same object, not two equal copies.
  EXPECT_EQ(members.at(10).data, members.at(3).data);
  EXPECT_EQ(members.at(10).data, FindNpcData(shipped(), "101.6"));

  EXPECT_EQ(FindNpcData(shipped(), "101.3")->RoleId, 21023);  // It stands in no cell.
  EXPECT_EQ(FindNpcData(shipped(), "307.10")->RoleId, 11023);
  // A well-formed path whose record doesn't exist gives null. Only a malformed path is an error.
  EXPECT_EQ(FindNpcData(shipped(), "304.3"), nullptr);
  EXPECT_EQ(GetTeamMembers(shipped(), "test_0").size(), 50u);
}

TEST(TeamTableTest, ANumberReachesTheSheetFirstAndATextNever) {
  // The text "1001" leads to the team file with 26 members, while the number 1001 leads to the
  // sheet's row, whose members carry plain numbers as ids.
  EXPECT_EQ(GetTeamMembers(shipped(), "1001").size(), 26u);
  EXPECT_EQ(GetTeamMembers(shipped(), 1001).at(2).npcId, NpcId(21060));
  // A number can still reach a file: 101 gives the same record path as the text "101".
  EXPECT_EQ(GetTeamMembers(shipped(), 101).at(10).npcId, NpcId("101.6"));
}

TEST(TeamTableTest, RecordsKeepWhatSetsThemApart) {
  const NpcData& overLevelled = *FindNpcData(shipped(), "1005.5");
  EXPECT_EQ(overLevelled.Level, 93);
  EXPECT_THAT(overLevelled.SkillGrades, ElementsAre(Pair(31141, 1), Pair(31142, 91), Pair(31143, 91), Pair(31144, 91)));
  // A hue that isn't given differs from a hue of 0, so the two mustn't be merged into one default.
  EXPECT_EQ(FindNpcData(shipped(), "1209.1")->Hue, std::nullopt);
  EXPECT_EQ(FindNpcData(shipped(), "1209.6")->Hue, 0);
  EXPECT_EQ(FindNpcData(shipped(), "pt_602010.5")->Override(Attribute::EvadeRate), 0.4);
  EXPECT_EQ(FindNpcData(shipped(), "pt_602011.5")->Override(Attribute::EvadeRate), std::nullopt);
}

TEST(TeamTableTest, ANameIsLookedUpAndNeverOpenedAsAPath) {
  // "../team/101" would lead back to a real file if the name were joined to a directory, so it has
  // to fail like a name that nobody has.
  for (const char* name : {"nobody", "", "../skill", "../team/101", "101.json"}) {
    EXPECT_THAT(ErrorOf([&] { GetTeamMembers(shipped(), name); }), HasSubstr("there is no team")) << name;
  }
  // These lack the dot or the number after it, have no digits there, or give a number too big for
  // an int.
  for (const char* path : {"101", "101.", "101.x", "101.99999999999"}) {
    EXPECT_THAT(ErrorOf([&] { FindNpcData(shipped(), path); }), HasSubstr("is no NPC path")) << path;
  }
  EXPECT_THROW(TEAM_DATA::GetTeamAutocodePathByTeamName("../skill"), Error);
}

class TeamFileTest : public testing::Test {
 protected:
  // The records start on the second line of the file, which is the line that the test of broken
  // teams expects in its message. Doubled braces are how fmt writes a single one.
  void write(std::string_view records, std::string_view cells) {
    dir.Write("autocode/team/mine.json",
              fmt::format("{{\"NpcDataMap\": {{\n{}}},\n\"TroopMap\": {{{}}}}}", records, cells));
  }

  // Declared before the tables because members are built in this order and the tables take the
  // directory's path.
  TempDir dir;
  Tables tables{dir.Path()};
};

TEST_F(TeamFileTest, ANewTeamIsFoundAndAReloadKeepsADroppedRecordUnderItsPath) {
  // The failed look-up comes before the file exists. It mustn't be remembered, or the team written
  // next wouldn't be found.
  EXPECT_THROW(GetTeamMembers(tables, "mine"), Error);
  write(R"("1": {"RoleId": 2101}, "2": {"RoleId": 2102})", R"("3": 1, "8": 2)");
  EXPECT_EQ(GetTeamMembers(tables, "mine").size(), 2u);

  write(R"("1": {"RoleId": 2105})", R"("4": 1)");
  TEAM_DATA::UpdateTeam(tables, "mine");
  // The second update reads the same file again, and record 2 has to outlast that as well. The
  // cells are replaced as a whole: 3 and 8 are gone and only 4 is left.
  EXPECT_THAT(TEAM_DATA::UpdateTeam(tables, "mine").TroopMap, ElementsAre(Pair(4, 1)));
  EXPECT_EQ(FindNpcData(tables, "mine.1")->RoleId, 2105);
  // Record 2 is no longer in the file but keeps its old role under its path, while record 1 has
  // taken the new one.
  EXPECT_EQ(FindNpcData(tables, "mine.2")->RoleId, 2102);
}

TEST_F(TeamFileTest, ABrokenTeamIsRefusedWithItsPlace) {
  const struct {
    std::string_view records, cells, error;
  } cases[] = {
      {R"("1": {"RoleId": 2101})", R"("3": 2)", "cell 3 names the missing record 2"},
      {R"("1": {"RoleId": 2101})", R"("51": 1)", "there is no cell 51"},
      {R"("1": {"Level": 5})", "", "team/mine.json:2: NpcDataMap.1: lacks the column RoleId"},
      {R"("1": {"RoleId": 2101, "Level": 101})", "", "NpcDataMap.1: Level is out of range"},
      {R"("1": {"RoleId": 2101, "AttrMap": {"Luck": 1}})", "", "NpcDataMap.1.AttrMap.Luck"},
  };
  for (const auto& [records, cells, error] : cases) {
    // All cases reuse one name, so each refused team has to be read again from the file at the
    // next look-up.
    write(records, cells);
    EXPECT_THAT(ErrorOf([&] { GetTeamMembers(tables, "mine"); }), HasSubstr(error));
  }
}

}  // namespace
}  // namespace tormelix
