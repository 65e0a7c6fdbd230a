// The hand-made teams of the campaign's planets, and the looks of the graded, hero and rank teams, as their designers
// gave them. What sets a side or an elite apart is the battle's to draw: nothing may write it into a team.
#include <gtest/gtest.h>

#include "content/tables/team_table.h"

namespace tormelix {
namespace {

using enum Attribute;
using Overrides = std::map<Attribute, double>;

// What one entry of a team's NpcDataMap is expected to hold. The table below fills it by position,
// so the order of the fields is part of the format: moving or inserting one shifts the values
// after it in every row, and where the types still convert the compiler will not object.
struct Record {
  // The key in NpcDataMap, which is also the number that Team::cells refers to. Keys need not
  // start at 1 or be contiguous: pt_101041 holds 2 and 3, and pt_902060 holds only 6.
  int index = 0;
  int role = 0;
  int level = 0, star = 0, quality = 0;
  // Skill id to grade, compared as a whole map, so a skill too many fails just as a missing one
  // does.
  SkillGradeMap grades;
  std::optional<double> hue;  // Absent where the record has none.
  // Compared exactly with the table's number. The values in use, 1, 1.5 and 3, have exact binary
  // forms, so no tolerance is needed.
  double scale = 1;
  std::optional<Overrides> overrides;  // Absent where the record has no `AttrMap`; else its values other than -1.
};

// One expected team, again filled by position. Records say what the units are and cells say where
// they stand, so a unit that appears several times is written only once.
struct Team {
  std::string_view name;
  bool starSkills = false;  // Whether it holds an (empty) star-skill map.
  std::vector<Record> records;
  // Grid cell to record index. Several cells may share a record: in pt_101010 cells 2 and 4 hold
  // record 1, and cells 12, 13 and 14 hold record 2, which makes five units out of two records.
  std::map<int, int> cells;
};

// clang-format off
const Team kCampaignTeams[] = {
    {"pt_101010", false,
     {{1, 21061, 1, 1, 1, {{21061, 1}}, std::nullopt, 1, std::nullopt}, {2, 21011, 1, 1, 1, {{21011, 1}}, std::nullopt, 1, std::nullopt}},
     {{2, 1}, {4, 1}, {12, 2}, {13, 2}, {14, 2}}},
    {"pt_101011", true,
     {{1, 21062, 8, 2, 2, {{21061, 1}, {21062, 8}, {21063, 8}}, 0, 1, Overrides{}}, {2, 21012, 8, 2, 2, {{21011, 1}, {21012, 8}, {21013, 8}}, 0, 1, Overrides{}}},
     {{2, 1}, {4, 1}, {12, 2}, {13, 2}, {14, 2}}},
    {"pt_101020", false,
     {{1, 31021, 1, 1, 1, {{31021, 1}}, std::nullopt, 1, std::nullopt}, {2, 31031, 2, 1, 1, {{31031, 1}}, std::nullopt, 1, std::nullopt}, {3, 31011, 1, 1, 1, {{31011, 1}}, std::nullopt, 1, std::nullopt}},
     {{2, 1}, {3, 3}, {4, 1}, {6, 2}, {8, 1}, {9, 2}}},
    {"pt_101030", false,
     {{1, 21011, 1, 1, 1, {{21011, 1}}, std::nullopt, 1, std::nullopt}, {2, 21041, 2, 1, 1, {{21041, 1}}, 0, 1, std::nullopt}},
     {{2, 1}, {3, 1}, {4, 1}, {6, 2}, {9, 2}}},
    {"pt_101031", true,
     {{1, 21012, 8, 2, 2, {{21011, 1}, {21012, 8}, {21013, 8}}, 0, 1, Overrides{}}, {2, 21042, 8, 2, 2, {{21041, 1}, {21042, 8}, {21043, 8}}, 0, 1, Overrides{}}},
     {{2, 1}, {3, 1}, {4, 1}, {6, 2}, {9, 2}}},
    {"pt_101040", true,
     {{1, 41021, 2, 1, 1, {{41021, 1}}, 0, 1, Overrides{}}, {2, 41021, 2, 1, 1, {{41021, 1}}, 100, 1.5, std::nullopt}},
     {{2, 1}, {4, 1}, {7, 1}, {8, 1}, {9, 1}, {13, 2}}},
    {"pt_101041", true,
     {{2, 41022, 8, 2, 2, {{41021, 1}, {41022, 8}, {41023, 8}}, 0, 1, Overrides{}}, {3, 41022, 8, 2, 2, {{41021, 1}, {41022, 8}, {41023, 8}}, 100, 1.5, std::nullopt}},
     {{2, 2}, {3, 2}, {4, 2}, {7, 2}, {8, 2}, {9, 2}, {13, 3}}},
    {"pt_101060", true,
     {{1, 21011, 4, 1, 1, {{21011, 1}}, 0, 1, std::nullopt}, {2, 21071, 2, 1, 1, {{21071, 1}}, 0, 1, std::nullopt}},
     {{2, 1}, {3, 1}, {4, 1}, {7, 2}, {9, 1}, {14, 1}}},
    {"pt_101061", true,
     {{1, 21012, 9, 2, 2, {{21011, 1}, {21012, 9}, {21013, 9}}, 0, 1, Overrides{}}, {2, 21072, 9, 2, 2, {{21071, 1}, {21072, 9}, {21073, 9}}, 0, 1, Overrides{}}},
     {{2, 1}, {3, 1}, {4, 1}, {7, 2}, {9, 1}, {14, 1}}},
    {"pt_101070", true,
     {{1, 21051, 4, 1, 1, {{21051, 1}}, 0, 1, std::nullopt}, {2, 21011, 4, 1, 2, {{21011, 1}}, 0, 1, std::nullopt}},
     {{1, 1}, {3, 2}, {4, 1}, {7, 2}, {8, 2}, {9, 2}}},
    {"pt_101071", true,
     {{1, 21052, 9, 2, 2, {{21051, 1}, {21052, 9}, {21053, 9}}, 0, 1, Overrides{}}, {2, 21012, 9, 2, 2, {{21011, 1}, {21012, 9}, {21013, 9}}, 0, 1, Overrides{}}},
     {{1, 1}, {3, 2}, {4, 1}, {7, 2}, {8, 2}, {9, 2}}},
    {"pt_101080", true,
     {{1, 31011, 4, 1, 1, {{31011, 1}}, 0, 1, std::nullopt}, {2, 31021, 5, 1, 1, {{31021, 1}}, 0, 1, std::nullopt}, {3, 31071, 4, 1, 1, {{31071, 1}}, 0, 1, std::nullopt}},
     {{2, 1}, {3, 1}, {4, 1}, {7, 2}, {8, 2}, {9, 2}, {13, 3}}},
    {"pt_102010", true,
     {{1, 31011, 5, 1, 1, {{31011, 1}}, 0, 1, std::nullopt}, {2, 31031, 5, 1, 2, {{31031, 1}, {31032, 1}}, 0, 1, std::nullopt}, {3, 21021, 5, 1, 2, {{21021, 1}}, 0, 1, std::nullopt}},
     {{2, 1}, {3, 1}, {4, 1}, {6, 2}, {9, 2}, {12, 3}, {14, 3}}},
    {"pt_102020", true,
     {{2, 21011, 5, 1, 2, {{21011, 1}}, 0, 1, std::nullopt}, {3, 21041, 4, 1, 1, {{21041, 1}, {21042, 1}, {21043, 1}}, std::nullopt, 1, std::nullopt}},
     {{3, 2}, {7, 2}, {9, 2}, {12, 2}, {14, 2}}},
    {"pt_102021", true,
     {{2, 21012, 10, 2, 2, {{21011, 1}, {21012, 10}, {21013, 10}}, 0, 1, Overrides{}}},
     {{3, 2}, {7, 2}, {9, 2}, {12, 2}, {14, 2}}},
    {"pt_102030", true,
     {{1, 31011, 6, 1, 1, {{31011, 1}}, 0, 1, std::nullopt}, {2, 31011, 6, 1, 1, {{31011, 1}}, 100, 1.5, std::nullopt}},
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {7, 1}, {8, 2}, {9, 1}}},
    {"pt_102031", true,
     {{1, 31012, 11, 2, 2, {{31011, 1}, {31012, 11}, {31013, 11}}, 0, 1, std::nullopt}, {2, 31012, 11, 2, 2, {{31011, 1}, {31012, 11}, {31013, 11}}, 100, 1.5, std::nullopt}},
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {7, 1}, {8, 2}, {9, 1}}},
    {"pt_102040", true,
     {{1, 31051, 6, 1, 2, {{31051, 1}, {31052, 1}}, 0, 1, std::nullopt}, {2, 31041, 5, 1, 1, {{31041, 1}}, 0, 1, std::nullopt}, {3, 31091, 6, 1, 2, {{31091, 1}}, 0, 1, std::nullopt}},
     {{3, 1}, {13, 2}, {14, 2}, {28, 3}}},
    {"pt_102050", true,
     {{1, 21091, 6, 1, 2, {{21091, 1}}, 0, 1, std::nullopt}, {2, 21011, 6, 1, 1, {{21011, 1}}, 0, 1, std::nullopt}, {5, 21021, 6, 1, 2, {{21021, 1}, {21022, 1}, {21023, 1}}, 0, 1, std::nullopt}},
     {{2, 2}, {3, 2}, {4, 2}, {7, 2}, {8, 2}, {9, 2}, {13, 5}, {33, 1}}},
    {"pt_103010", true,
     {{1, 31011, 7, 1, 1, {{31011, 1}}, 0, 1, std::nullopt}, {2, 31021, 7, 1, 1, {{31021, 1}}, 0, 1, std::nullopt}, {3, 31031, 7, 1, 1, {{31031, 1}, {31032, 1}}, 0, 1, std::nullopt}},
     {{2, 1}, {3, 1}, {4, 1}, {7, 2}, {9, 2}, {11, 3}, {14, 3}}},
    {"pt_103020", true,
     {{1, 31021, 7, 1, 1, {{31021, 1}, {31022, 1}}, 0, 1, Overrides{}}, {3, 31021, 7, 1, 1, {{31021, 1}, {31022, 1}}, 280, 1.5, std::nullopt}},
     {{3, 1}, {7, 1}, {9, 1}, {13, 3}, {17, 1}, {19, 1}}},
    {"pt_103021", true,
     {{1, 31022, 12, 2, 2, {{31021, 1}, {31022, 12}, {31023, 12}}, 0, 1, Overrides{}}, {3, 31022, 12, 2, 2, {{31021, 1}, {31022, 12}, {31023, 12}}, 280, 1.5, std::nullopt}},
     {{3, 1}, {7, 1}, {9, 1}, {13, 3}, {17, 1}, {19, 1}}},
    {"pt_103030", true,
     {{1, 21031, 7, 1, 1, {{21031, 1}, {21032, 1}}, 0, 1, std::nullopt}, {2, 21061, 7, 1, 1, {{21061, 1}, {21062, 1}}, 0, 1, std::nullopt}, {3, 21021, 7, 1, 2, {{21021, 1}, {21022, 1}}, 0, 1, std::nullopt}, {4, 21011, 7, 1, 1, {{21011, 1}}, 0, 1, std::nullopt}},
     {{2, 4}, {3, 2}, {4, 4}, {11, 1}, {13, 3}, {14, 1}}},
    {"pt_103040", true,
     {{1, 31031, 7, 1, 1, {{31031, 1}, {31032, 2}}, 0, 1, std::nullopt}, {2, 31051, 7, 1, 1, {{31051, 1}}, 0, 1, std::nullopt}, {3, 31041, 7, 1, 1, {{31041, 1}}, 0, 1, std::nullopt}, {4, 31021, 7, 1, 1, {{31021, 1}, {31022, 2}}, 0, 1, std::nullopt}},
     {{1, 1}, {3, 4}, {4, 1}, {6, 4}, {7, 2}, {9, 3}, {10, 4}}},
    {"pt_103050", true,
     {{1, 41011, 7, 1, 1, {{41011, 1}, {41012, 5}}, 0, 1, Overrides{}}, {4, 41011, 7, 1, 1, {{41011, 1}, {41012, 5}}, 100, 1.5, std::nullopt}},
     {{2, 1}, {3, 1}, {4, 1}, {7, 1}, {8, 1}, {9, 1}, {12, 1}, {13, 4}, {14, 1}}},
    {"pt_103051", true,
     {{1, 41012, 13, 2, 2, {{41011, 1}, {41012, 13}, {41013, 13}}, 0, 1, Overrides{}}, {4, 41012, 13, 2, 2, {{41011, 1}, {41012, 13}, {41013, 13}}, 100, 1.5, std::nullopt}},
     {{2, 1}, {3, 1}, {4, 1}, {7, 1}, {8, 1}, {9, 1}, {12, 1}, {13, 4}, {14, 1}}},
    {"pt_501030", true,
     {{1, 41051, 28, 1, 4, {{41051, 1}, {41052, 28}, {41053, 28}, {41054, 28}}, 0, 1, Overrides{{Defence, 1000}}}},
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    {"pt_501031", true,
     {{1, 41052, 33, 2, 5, {{41051, 1}, {41052, 33}, {41053, 33}, {41054, 33}}, 0, 1, Overrides{{Defence, 1000}}}},
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    {"pt_501070", true,
     {{2, 41021, 29, 1, 4, {{41021, 1}, {41022, 29}, {41023, 29}, {41024, 29}}, 0, 1, Overrides{{EvadeRate, 0.7}}}},
     {{7, 2}, {8, 2}, {9, 2}, {12, 2}, {13, 2}, {14, 2}, {18, 2}}},
    {"pt_501071", true,
     {{2, 41022, 34, 2, 5, {{41021, 1}, {41022, 34}, {41023, 34}, {41024, 34}}, 0, 1, Overrides{{EvadeRate, 0.7}}}},
     {{7, 2}, {8, 2}, {9, 2}, {12, 2}, {13, 2}, {14, 2}, {18, 2}}},
    {"pt_602010", true,
     {{5, 31021, 34, 1, 4, {{31021, 1}, {31022, 34}, {31023, 34}, {31024, 34}}, 0, 1, Overrides{{Defence, 1000}, {CriticalRate, 1}, {EvadeRate, 0.4}}}},
     {{2, 5}, {3, 5}, {4, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}, {11, 5}, {15, 5}}},
    {"pt_602011", true,
     {{5, 31022, 40, 2, 5, {{31021, 1}, {31022, 40}, {31023, 40}, {31024, 40}}, 0, 1, Overrides{{Defence, 1000}, {CriticalRate, 1}}}},
     {{2, 5}, {3, 5}, {4, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}, {11, 5}, {15, 5}}},
    {"pt_603020", true,
     {{1, 41011, 35, 1, 4, {{41011, 1}, {41012, 35}, {41013, 35}, {41014, 35}}, 0, 3, Overrides{{MaxHp, 10000}, {Attack, 1500}, {Defence, 1500}, {CriticalRate, 1}, {CriticalCoef, 3}, {AttFrequence, 2}}}},
     {{3, 1}}},
    {"pt_603021", true,
     {{1, 41012, 41, 2, 5, {{41011, 1}, {41012, 41}, {41013, 41}, {41014, 41}}, 0, 3, Overrides{{MaxHp, 12000}, {Attack, 1600}, {Defence, 2500}, {CriticalRate, 1}, {CriticalCoef, 3}, {AttFrequence, 2}}}},
     {{3, 1}}},
    {"pt_704080", true,
     {{2, 21011, 43, 2, 5, {{21011, 1}, {21012, 43}, {21013, 43}, {21014, 43}}, 0, 3, Overrides{{MaxHp, 15000}, {Attack, 2000}, {Defence, 2000}, {CriticalRate, 1}, {CriticalCoef, 1}, {AttFrequence, 4}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 2}}},
    {"pt_704081", true,
     {{2, 21012, 49, 3, 6, {{21011, 1}, {21012, 49}, {21013, 49}, {21014, 49}}, 0, 3, Overrides{{MaxHp, 18000}, {Attack, 2000}, {Defence, 2500}, {CriticalRate, 1}, {CriticalCoef, 1}, {AttFrequence, 4}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 2}}},
    {"pt_803030", true,
     {{1, 31011, 47, 2, 6, {{31011, 1}, {31012, 47}, {31013, 47}, {31014, 47}}, 0, 3, Overrides{{MaxHp, 12000}, {Attack, 3000}, {Defence, 1500}, {CriticalRate, 1}, {AttFrequence, 3}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 1}}},
    {"pt_803031", true,
     {{1, 31012, 53, 3, 7, {{31011, 1}, {31012, 53}, {31013, 53}, {31014, 53}, {31015, 53}}, 0, 3, Overrides{{MaxHp, 14000}, {Attack, 3500}, {Defence, 1500}, {CriticalRate, 1}, {AttFrequence, 3}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 1}}},
    {"pt_804140", true,
     {{1, 21011, 49, 2, 6, {{21011, 1}, {21012, 49}, {21013, 49}, {21014, 49}}, 0, 3, Overrides{{MaxHp, 20000}, {Attack, 5000}, {Defence, 2000}, {CriticalRate, 1}, {AttFrequence, 3}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 1}}},
    {"pt_804141", true,
     {{1, 21012, 54, 3, 7, {{21011, 1}, {21012, 54}, {21013, 54}, {21014, 54}, {21015, 54}}, 0, 3, Overrides{{MaxHp, 20000}, {Attack, 6500}, {Defence, 2000}, {CriticalRate, 1}, {AttFrequence, 3}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 1}}},
    {"pt_902010", true,
     {{1, 41011, 51, 2, 6, {{41011, 1}, {41012, 51}, {41013, 51}, {41014, 51}}, 0, 3, Overrides{{MaxHp, 20000}, {Attack, 4000}, {Defence, 2500}, {CriticalRate, 1}, {AttFrequence, 3}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 1}}},
    {"pt_902011", true,
     {{1, 41012, 56, 3, 7, {{41011, 1}, {41012, 56}, {41013, 56}, {41014, 56}, {41015, 56}}, 0, 3, Overrides{{MaxHp, 22000}, {Attack, 5000}, {Defence, 2500}, {CriticalRate, 1}, {AttFrequence, 3}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 1}}},
    {"pt_902060", true,
     {{6, 31011, 52, 2, 6, {{31011, 1}, {31012, 52}, {31013, 52}, {31014, 52}}, 0, 3, Overrides{{MaxHp, 22000}, {Attack, 3500}, {Defence, 2000}, {CriticalRate, 1}, {AttFrequence, 3}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 6}}},
    {"pt_902061", true,
     {{6, 31012, 57, 3, 7, {{31011, 1}, {31012, 57}, {31013, 57}, {31014, 57}, {31015, 57}}, 0, 3, Overrides{{MaxHp, 22000}, {Attack, 4500}, {Defence, 2000}, {CriticalRate, 1}, {AttFrequence, 3}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{3, 6}}},
    {"pt_904010", true,
     {{3, 21011, 54, 2, 6, {{21011, 1}, {21012, 54}, {21013, 54}, {21014, 54}}, 0, 1, Overrides{{MaxHp, 10000}, {Attack, 2500}, {Defence, 1000}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{7, 3}, {8, 3}, {9, 3}, {12, 3}, {13, 3}, {14, 3}}},
    {"pt_904011", true,
     {{3, 21012, 59, 3, 7, {{21011, 1}, {21012, 59}, {21013, 59}, {21014, 59}, {21015, 59}}, 0, 1, Overrides{{MaxHp, 12000}, {Attack, 3000}, {Defence, 1200}, {AntiStunRate, 1}, {AntiBewitchRate, 1}, {AntiBanskillRate, 1}}}},
     {{7, 3}, {8, 3}, {9, 3}, {12, 3}, {13, 3}, {14, 3}}},
};
// clang-format on

const Tables& shipped() {
  // A function-local static is built on the first call and then shared, so both tests below read
  // the same tables and the load is paid for once. It is const because a change made by one test
  // would show up in the other.
  static const Tables tables;
  return tables;
}

// Compares field by field instead of as a whole, so that a failure names the value that differs.
// The caller's traces supply the team and the record index, which this function does not know.
void expectRecord(const NpcData& got, const Record& given) {
  EXPECT_EQ(got.RoleId, given.role);
  EXPECT_EQ(got.Level, given.level);
  EXPECT_EQ(got.Star, given.star);
  EXPECT_EQ(got.Quality, given.quality);
  EXPECT_EQ(got.SkillGrades, given.grades);
  // The table of expected teams has no column for the tint, since each hand-made unit must have
  // plain white.
  EXPECT_EQ(got.Color, (std::array<int, 3>{255, 255, 255}));
  // Both sides are optionals, so a record without a hue and a record with a hue of 0 are different
  // results. In pt_101030 record 1 has none and record 2 has 0.
  EXPECT_EQ(got.Hue, given.hue);
  EXPECT_EQ(got.Scale, given.scale);
  // Presence has to agree before anything is dereferenced. On a mismatch the ASSERT leaves this
  // function only; once it has passed, testing the expected side alone is enough to know that the
  // other side has a map too.
  ASSERT_EQ(got.AttrMap.has_value(), given.overrides.has_value());
  if (!given.overrides) return;
  // Where it is written at all, every attribute is written, most as the role's own value.
  EXPECT_EQ(got.AttrMap->size(), 19u);
  // The loop walks the map that was read, not the expected overrides, so an attribute that was
  // changed without being listed is caught as well. For pt_501030 Defence must be 1000 and the
  // other 18 entries must be kOwnValue; for Overrides{} all 19 must be.
  for (const auto& [attribute, value] : *got.AttrMap) {
    const auto override = given.overrides->find(attribute);
    EXPECT_EQ(value, override == given.overrides->end() ? NpcData::kOwnValue : override->second) << NameOf(attribute);
  }
}

// Checks each team in both directions: what is listed must be in the shipped team, and the sizes
// and whole-map comparisons refuse anything extra there.
TEST(CampaignTeamsTest, EachHandMadeTeamIsAsGiven) {
  // The loop below can only check the entries that are present, so a row dropped from the array by
  // mistake would go unnoticed without this count. It has to be changed together with the array.
  EXPECT_EQ(std::size(kCampaignTeams), 46u);
  for (const Team& given : kCampaignTeams) {
    SCOPED_TRACE(given.name);
    const TeamModule* team = shipped().Find<TeamModule>(given.name);
    // The pointer is dereferenced from here on, so a missing team ends the whole test at once and
    // the teams after it are not checked in that run.
    ASSERT_TRUE(team);
    // A map that is present but empty differs from no map at all. Only the first three kinds of
    // row with false, pt_101010, pt_101020 and pt_101030, expect it to be absent.
    EXPECT_EQ(team->StarSkillMap.has_value(), given.starSkills);
    // The comparison above does not stop the test when it fails, so presence is tested again
    // before the map is read.
    if (team->StarSkillMap) {
      EXPECT_TRUE(team->StarSkillMap->empty());
    }
    // Whole maps are compared: a unit that was moved, added or removed fails, and so does a cell
    // that points at another record.
    EXPECT_EQ(team->TroopMap, given.cells);
    // The loop below looks up only the listed indexes. Since those are distinct within a team, an
    // equal size also rules out a shipped record that is not listed.
    EXPECT_EQ(team->NpcDataMap.size(), given.records.size());
    for (const Record& record : given.records) {
      // Adds the index to the team name already in the trace, so a failure inside expectRecord can
      // be placed.
      SCOPED_TRACE(record.index);
      const NpcData* got = team->NpcDataMap.Find(record.index);
      ASSERT_TRUE(got);
      // A fatal failure in there returns from the helper but not from this loop, so the remaining
      // records are still compared.
      expectRecord(*got, record);
    }
  }
}

// These families draw every unit as its role does: untinted, at its own size, and with a hue of 0 but where the last
// hero teams and the rank teams give none.
TEST(CampaignTeamsTest, TheGradedHeroAndRankTeamsLookAsTheirRoles) {
  // Tells which records must have no hue; for the others a hue of exactly 0 is expected. It goes
  // by the length of the name first, then by single teams, and any team not named here must have a
  // hue on each of its records.
  const auto withoutHue = [](const std::string& team, int index) {
    // Seven characters is enough to tell them: the rank names are 2000000 plus the rank, from
    // 2000010 to 2100000, while the other ids start at 101, 201, 1001, 1101 and 1201 and are
    // shorter.
    if (team.size() == 7) return true;  // The rank teams.
    // In team 1209 records 6 and 8 and those from 11 upwards have a hue of 0; the others below 11
    // have none.
    if (team == "1209") return index != 6 && index != 8 && index < 11;
    // In these two teams record 10 is the single exception that has a hue.
    return (team == "1210" || team == "1211") && index != 10;
  };
  std::vector<std::string> teams;
  // Each family is walked from its first id up to the first id that has no team. A gap in the
  // numbering therefore ends the family early, and the teams behind the gap would not be looked
  // at.
  for (int first : {101, 201, 1001, 1101, 1201}) {
    for (int team = first; shipped().Find<TeamModule>(std::to_string(team)); ++team)
      teams.push_back(std::to_string(team));
  }
  // The ranks are not evenly spaced, so they are listed instead of being found by counting up.
  // Rank 10 gives team 2000010.
  for (const int rank : {10, 20, 30, 40, 50, 60, 70, 80, 100, 200, 400, 600, 800, 1000, 100000}) {
    teams.push_back(std::to_string(2000000 + rank));
  }
  // Fifteen rank teams and 53 found by walking. A family that ended early, or whose first id was
  // absent, would otherwise just leave the loop below with less to check and the test would still
  // pass.
  EXPECT_EQ(teams.size(), 68u);
  for (const std::string& team : teams) {
    for (const auto& [index, record] : shipped().Find<TeamModule>(team)->NpcDataMap) {
      // Names the record as team and index, for example 1209.6, which is the form needed to look
      // it up in withoutHue.
      SCOPED_TRACE(fmt::format("{}.{}", team, index));
      EXPECT_EQ(record.Color, (std::array<int, 3>{255, 255, 255}));
      EXPECT_EQ(record.Scale, 1);
      // The 0.0 is wrapped in an optional because the two branches need a common type: nullopt and
      // a bare double have none. The comparison then keeps an absent hue apart from a hue of 0.
      EXPECT_EQ(record.Hue, withoutHue(team, index) ? std::nullopt : std::optional(0.0));
    }
  }
}

}  // namespace
}  // namespace tormelix
