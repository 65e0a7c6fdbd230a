// What the summon camp flags, and the roster that it lists.
#include <gtest/gtest.h>

#include "content/rules/summon_reddot.h"
#include "content/tables/role_table.h"
#include "content/tables/sell_table.h"
#include "content/tables/skill_table.h"
#include "content/tables/user_table.h"

namespace tormelix {
namespace {

constexpr int kPieceBase = 600000;

class SummonRulesTest : public testing::Test {
 protected:
  void give(int itemId, int amount) { save.Item[itemId] = {.TypeId = itemId, .Amount = amount}; }
  void own(int roleId, int star = 1) { save.Role[roleId] = {.TypeId = roleId, .Level = save.Level, .Star = star}; }
  SummonRedDots check() const { return CheckSummonRedDots(tables, save); }

  Tables tables;
  UserSaveData save{.Level = 10};
};

TEST_F(SummonRulesTest, ANewPlayerHasNothingToDoAndEveryEntryIsKnown) {
  const SummonRedDots dots = check();
  EXPECT_EQ(dots.roles.size(), tables.Get<RoleTable>().Role.size());
  EXPECT_EQ(dots.starSkills.size(), tables.Get<SkillTable>().StarSkill.size());
  EXPECT_FALSE(dots.any);
  EXPECT_FALSE(dots.heroList);
  EXPECT_FALSE(dots.starSkillList);
}

TEST_F(SummonRulesTest, EnoughPiecesFlagAUnitWhateverTheGas) {
  const int needed = tables.Get<RoleTable>().Role.At(2102).SummonRequirement.item.at(kPieceBase + 2102);
  give(kPieceBase + 2102, needed - 1);
  EXPECT_FALSE(check().roles.at(2102)) << "one piece short";
  give(kPieceBase + 2102, needed);
  const SummonRedDots dots = check();
  EXPECT_TRUE(dots.roles.at(2102));
  EXPECT_TRUE(dots.heroList);
  EXPECT_TRUE(dots.any);
  EXPECT_FALSE(dots.starSkillList);
  EXPECT_FALSE(dots.roles.at(21020)) << "a variant of the unit costs nothing to summon, so it is never flagged";
}

TEST_F(SummonRulesTest, AnOwnedUnitIsFlaggedOnlyWhenItCanGrow) {
  own(2102, 5);
  give(kPieceBase + 2102, 1000);
  EXPECT_FALSE(check().roles.at(2102)) << "no star beyond the fifth, and nothing to wear";
  own(2102, 1);
  EXPECT_TRUE(check().roles.at(2102)) << "the pieces raise its star";
}

// The camp's tab and the base star lead to the camp, which offers nothing for these.
TEST_F(SummonRulesTest, AUnitThatTheCampDoesNotListIsNeverFlagged) {
  struct Case {
    int roleId;
    bool owned;
    int pieces;  // Enough to unlock it, or to raise its first star.
  };
  for (const Case& c : {Case{1104, false, 80}, Case{1201, true, 20}}) {
    save = {.Level = 10};
    if (c.owned) own(c.roleId);
    give(kPieceBase + c.roleId, c.pieces);
    const SummonRedDots dots = check();
    EXPECT_FALSE(dots.roles.at(c.roleId)) << c.roleId;
    EXPECT_FALSE(dots.heroList) << c.roleId;
    EXPECT_FALSE(dots.any) << c.roleId;
  }

  // A hero that is owned, and pieces enough to summon it but not to raise its star: its variants, which take their
  // model's price here as they would without the loader's care, are unowned and look summonable.
  auto& roles = const_cast<RoleTable&>(tables.Get<RoleTable>()).Role;
  for (auto& [typeId, row] : roles) {
    if (const RoleRow* model = typeId > 9999 ? roles.Find(typeId / 10) : nullptr) {
      row.SummonRequirement = model->SummonRequirement;
    }
  }
  ASSERT_EQ(roles.At(11010).SummonRequirement.item, (std::map<int, int>{{kPieceBase + 1101, 10}}));
  for (const int pieces : {10, 19}) {
    save = {.Level = 10};
    own(1101);
    give(kPieceBase + 1101, pieces);
    const SummonRedDots dots = check();
    EXPECT_FALSE(dots.roles.at(11010)) << pieces << " pieces";
    EXPECT_FALSE(dots.roles.at(1101)) << pieces << " pieces";
    EXPECT_FALSE(dots.heroList) << pieces << " pieces";
    EXPECT_FALSE(dots.any) << pieces << " pieces";
  }
  EXPECT_FALSE(IsCampListed(11010, roles.At(11010))) << "a variant";
  EXPECT_TRUE(IsCampListed(1101, tables.Get<RoleTable>().Role.At(1101)));
}

TEST_F(SummonRulesTest, AStarSkillIsFlaggedWhenItCanBeUnlockedOrRaised) {
  const auto& prices = tables.Get<UserTable>().StarSkillUp;
  const int pieces = tables.Get<SkillTable>().StarSkill.At(51002).SummonRequirement.item.at(51002);
  give(51002, pieces);
  EXPECT_TRUE(check().starSkills.at(51002));

  struct Case {
    int grade;
    int techPoints;
    bool flagged;
  };
  for (const Case& c :
       {Case{3, prices.At(3).SSPoint, true}, Case{3, prices.At(3).SSPoint - 1, false}, Case{10, 100000, false}}) {
    save.StarSkillGrades[51001] = c.grade;
    save.TechPoint = c.techPoints;
    const SummonRedDots dots = check();
    EXPECT_EQ(dots.starSkills.at(51001), c.flagged) << "grade " << c.grade << ", points " << c.techPoints;
    EXPECT_TRUE(dots.starSkillList) << "the pieces of 51002 still count";
    EXPECT_FALSE(dots.heroList);
  }
}

TEST_F(SummonRulesTest, APriceWithoutPiecesIsNeverMet) {
  EXPECT_FALSE(CheckCanSummon({.gold = 100}, {}));
  EXPECT_TRUE(CheckCanSummon({.item = {{7, 3}}}, {{7, 3}}));
  EXPECT_FALSE(CheckCanSummon({.item = {{7, 3}}}, {{7, 2}}));
}

// Every unit that the camp lists is summoned from its own pieces, every star skill from its own, and every grade that
// a star skill can reach has a price.
TEST_F(SummonRulesTest, TheRosterFitsTheCamp) {
  for (const auto& [id, row] : tables.Get<RoleTable>().Role) {
    if (id > 9999) {
      EXPECT_TRUE(row.SummonRequirement.item.empty()) << "variant " << id;
    }
    if (!IsCampListed(id, row)) continue;
    EXPECT_EQ(row.SummonRequirement.item.size(), 1u) << id;
    EXPECT_TRUE(row.SummonRequirement.item.contains(kPieceBase + id)) << id;
  }
  for (const auto& [id, row] : tables.Get<SkillTable>().StarSkill) {
    EXPECT_EQ(row.SummonRequirement.item.size(), 1u) << id;
    EXPECT_TRUE(row.SummonRequirement.item.contains(id)) << id;
  }
  const auto& levels = tables.Get<UserTable>().Level;
  for (int grade = 1; grade < levels.rbegin()->first; ++grade) {
    EXPECT_TRUE(tables.Get<UserTable>().StarSkillUp.contains(grade)) << grade;
  }
}

// The camp never lists them, so pieces of them would be of no use.
TEST_F(SummonRulesTest, NoShopSellsPiecesOfTheUnlistedHeroes) {
  const SellTable& sell = tables.Get<SellTable>();
  for (const auto& [shop, rule] : sell.Rule) {
    for (const auto& [key, goods] : sell.GetShopInfoByType(shop)) {
      EXPECT_NE(goods.ItemType, kPieceBase + 1104) << key;
      EXPECT_NE(goods.ItemType, kPieceBase + 1201) << key;
    }
  }
}

}  // namespace
}  // namespace tormelix
