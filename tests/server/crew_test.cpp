#include "server/crew/crew.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>
#include <set>

#include "base/utf8.h"
#include "content/battle_array.h"
#include "content/name_check.h"
#include "content/rules/formation_cells.h"
#include "content/tables/head_table.h"
#include "content/tables/skill_table.h"
#include "content/tables/user_table.h"
#include "server/game/world.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

class CrewTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables = new Tables();
    crew = new Crew(*tables, 7);
  }
  static void TearDownTestSuite() {
    delete crew;
    delete tables;
  }

  static inline Tables* tables = nullptr;
  static inline Crew* crew = nullptr;
};

TEST_F(CrewTest, EveryCommanderHasAnIdNameHeadAndLevelThatTheGameAccepts) {
  ASSERT_EQ(crew->ByStrength().size(), size_t{kCrewSize});
  std::set<int64_t> ids;
  std::set<std::string> names;
  for (const Commander& commander : crew->ByStrength()) {
    EXPECT_TRUE(Crew::IsCommanderId(commander.id));
    EXPECT_TRUE(ids.insert(commander.id).second);
    EXPECT_EQ(crew->Find(commander.id), &commander);

    EXPECT_TRUE(names.insert(commander.name).second) << commander.name;
    EXPECT_TRUE(NAME_CHECK::IsNameCharLengthValid(commander.name, 14)) << commander.name;
    EXPECT_TRUE(NAME_CHECK::IsNameCharValid(commander.name)) << commander.name;
    EXPECT_FALSE(NAME_CHECK::IsHasEmojiChar(commander.name)) << commander.name;
    EXPECT_TRUE(NAME_CHECK::IsNameValid(*tables, commander.name)) << commander.name;

    const HeadRow* head = tables->Get<HeadTable>().Head.Find(commander.headId);
    ASSERT_TRUE(head) << commander.headId;
    EXPECT_LE(head->VipRequirement.value_or(0), commander.vip);
    EXPECT_GE(commander.level, kLowestCommanderLevel);
    EXPECT_LE(commander.level, kHighestCommanderLevel);
  }
  EXPECT_EQ(crew->Find(kFirstCommanderId - 1), nullptr);
  EXPECT_EQ(crew->Find(kFirstCommanderId + kCrewSize), nullptr);

  const std::vector<const Commander*> talkers = crew->Talkers();
  ASSERT_EQ(talkers.size(), size_t{kTalkers});
  std::set<int> levels;
  for (const Commander* talker : talkers) {
    EXPECT_GE(talker->vip, 2);
    EXPECT_LE(talker->vip, 9);
    levels.insert(talker->level);
  }
  EXPECT_GT(levels.size(), 10u) << "the talkers are of all levels";
}

// A troop could have been drawn up on the team screen by a player of the commander's level.
TEST_F(CrewTest, EveryTroopStandsInOpenCellsWithRecordsAPlayerCouldHave) {
  const RoleTable& roles = tables->Get<RoleTable>();
  for (const Commander& commander : crew->ByStrength()) {
    SCOPED_TRACE(commander.name);
    const TroopSaveData& troop = commander.troop;
    const std::set<int> open = GRID::UnlockedCells(tables->Get<UserTable>(), commander.level);
    std::set<int> covered;
    std::map<Floor, int> heroes;
    for (const auto& [cell, typeId] : troop.RoleTroopMap) {
      ASSERT_TRUE(troop.RoleSaveDataMap.contains(typeId));
      const RoleRow& row = roles.Role.At(typeId);
      for (const int index : GRID::CoveredCells(GRID::Cell::At(cell), row.InitCapacity)) {
        EXPECT_TRUE(open.contains(index)) << index;
        EXPECT_TRUE(covered.insert(index).second) << "two units on " << index;
      }
      if (row.CharType == CharKind::CHAR_TYPE_HERO) ++heroes[row.AirGround];
    }
    EXPECT_GT(covered.size(), open.size() * 3 / 4) << "the formation is mostly full";
    for (const int count : std::views::values(heroes)) EXPECT_LE(count, 1);

    for (const auto& [typeId, record] : troop.RoleSaveDataMap) {
      EXPECT_FALSE(record.SId);
      EXPECT_EQ(record.TypeId, typeId);
      EXPECT_EQ(record.Level, commander.level);
      const RoleRow& row = roles.Role.At(typeId);
      const std::vector<int> skills = row.SkillsAt(record.Quality);
      for (const int skillId : std::views::keys(record.SkillGrades))
        EXPECT_NE(std::ranges::find(skills, skillId), skills.end());
      for (const auto& [slot, piece] : record.Equipment) {
        EXPECT_EQ(row.EquipmentInfo.At(record.Quality).at(slot), piece.TypeId);
        EXPECT_FALSE(piece.SId);
      }
    }
    EXPECT_LE(troop.PlanetSkillMap.size(), size_t{SKILL_CNT});
    for (const auto& [slot, skill] : troop.PlanetSkillMap) {
      EXPECT_TRUE(slot >= 1 && slot <= SKILL_CNT) << "slot " << slot << " is not one that the team screen shows";
      EXPECT_TRUE(tables->Get<SkillTable>().StarSkill.Find(skill.first));
    }
    EXPECT_EQ(commander.combat, TroopCombat(*tables, troop));
  }
}

TEST_F(CrewTest, TheStrongestComeFirstAndStrengthFollowsLevel) {
  const auto crewList = crew->ByStrength();
  for (size_t index = 1; index < crewList.size(); ++index) {
    const Commander& before = crewList[index - 1];
    const Commander& after = crewList[index];
    EXPECT_TRUE(before.combat > after.combat || (before.combat == after.combat && before.id < after.id));
  }
  const auto averageLevel = [](std::span<const Commander> some) {
    double sum = 0;
    for (const Commander& commander : some) sum += commander.level;
    return sum / static_cast<double>(some.size());
  };
  EXPECT_GT(averageLevel(crewList.first(100)), 70);
  EXPECT_LT(averageLevel(crewList.last(300)), 13);
}

TEST_F(CrewTest, OneSeedMakesTheSameCrewAndTheStoreKeepsIt) {
  const Crew again(*tables, 7);
  const Crew other(*tables, 8);
  for (size_t index = 0; index < again.ByStrength().size(); ++index) {
    const Commander& first = crew->ByStrength()[index];
    const Commander& second = again.ByStrength()[index];
    ASSERT_EQ(first.name, second.name);
    ASSERT_EQ(first.troop, second.troop);
  }
  EXPECT_NE(other.ByStrength().front().name, crew->ByStrength().front().name);

  // A server started again finds its seed, whatever it is told; only a new store takes a new one.
  const TempDir folder;
  const std::string path = folder / "server.db";
  uint64_t kept = 0;
  {
    Store store(path);
    World world(store, *tables, std::nullopt);
    kept = world.GetCrew().GetSeed();
  }
  Store store(path);
  World world(store, *tables, 99);
  EXPECT_EQ(world.GetCrew().GetSeed(), kept);
}

// Every draw of every part, the number's included: no name says a character twice in a row, as "曙光行者者" did, or
// "钢铁铁骑"; the digits of its number may repeat.
TEST(ComposeNameTest, NoDrawnNameRepeatsACharacter) {
  // The draws of one name, from the first: how many there were to choose from, and which was taken.
  std::vector<std::pair<int, int>> draws;
  std::set<std::string> faults;
  int names = 0;
  for (bool more = true; more; ++names) {
    size_t next = 0;
    const std::string name = ComposeName([&](int count) {
      if (next == draws.size()) draws.emplace_back(count, 0);
      return draws[next++].second;
    });
    draws.resize(next);
    const std::string words = name.substr(0, name.find_first_of("0123456789"));
    const std::u32string characters = DecodeUtf8(words);
    for (size_t i = 1; i < characters.size(); ++i) {
      if (characters[i] == characters[i - 1]) faults.insert(words);
    }
    // On to the next draws, as an odometer turns.
    while (!draws.empty() && ++draws.back().second == draws.back().first) draws.pop_back();
    more = !draws.empty();
  }
  EXPECT_GT(names, 40 * 40 * 13);
  EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace tormelix::server
