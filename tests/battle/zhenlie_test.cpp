/*
 * Checks formations: how far a set of roles meets a formation's conditions, whether the shipped
 * formations can be placed at all, and who gets the formation's skill in battle. The first test
 * uses a row of its own with known limits, the next two walk over all rows that GetDetailInfo
 * gives, and the last starts a skirmish and reads the buffed attributes.
 */
#include "battle/fight/zhenlie.h"

#include "battle/battle_test.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::Key;
using ZHENLIE::Progress;

using ZhenlieTest = BattleTest;

TEST_F(ZhenlieTest, CountsAmountsAndPlacesOfTheRolesThatMeetTheLimits) {
  AddRows<ZhenlieTable>("Detail", R"("900": {"Level": 9, "Condition": "a${1} b${2} ${10}", "AllType": [2101, 2102],
      "AttributeLimit": {"2102": {"Level": 5}}, "TypeAmount": [[2101, 2], [2102, 1]],
      "Position": {"3": 2101, "8": 2101}, "SkillId": 61001})");
  const auto role = [](int id, int level) { return MakeBattleRole(GetTables(), id, level); };
  RoleMap roles{{3, role(2101, 1)}, {7, role(2101, 1)}, {12, role(2101, 1)}, {13, role(2101, 1)}, {20, role(2102, 4)}};

  const ZHENLIE::ZhenlieStatus status = ZHENLIE::GetStatusAll(roles).at(900);
  // The entries are one for each TypeAmount and then one for the positions. Four of type 2101
  // stand where 2 are needed; the 2102 has level 4 and needs 5, so it counts 0; of cells 3 and 8
  // only 3 is filled.
  EXPECT_THAT(status, ElementsAre(Progress{4, 2}, Progress{0, 1}, Progress{1, 2}));
  // A placeholder is a position in the status counted from 1, and ${10} stays as written because
  // there is no tenth entry.
  EXPECT_EQ(ZHENLIE::GetStatusCondition(900, status), "a(4/2) b(0/1) ${10}");
  EXPECT_EQ(ZHENLIE::GetTextCondition(900), "a b ${10}");
  // Cell 3 fills its position, and 7 and 12 supply the amount of two; 13 is surplus.
  EXPECT_THAT(ZHENLIE::GetRelatedList(roles, 900), ElementsAre(Key(3), Key(7), Key(12)));
  EXPECT_FALSE(ZHENLIE::GetActived(roles).contains(900));

  roles[8] = role(2101, 1);
  roles[20] = role(2102, 5);
  EXPECT_TRUE(ZHENLIE::GetActived(roles).contains(900));
  EXPECT_TRUE(ZHENLIE::CompareDesc(900, 1));
  EXPECT_EQ(ZHENLIE::GetColorByLevel(9), engine::kWhite);
}

TEST_F(ZhenlieTest, EveryFormationFitsOnTheGridWithOneHeroAFloor) {
  for (const auto& [id, detail] : ZHENLIE::GetDetailInfo()) {
    std::map<Floor, int> cells, heroes;
    const auto count = [&](int type, int amount) {
      const RoleRow& row = GImport<RoleTable>().Role.At(type);
      // Cells are counted by footprint, so a role of 2 columns and 2 rows takes 4. Roles for
      // positions are added to those for amounts.
      cells[row.AirGround] += amount * row.InitCapacity.columns * row.InitCapacity.rows;
      heroes[row.AirGround] += row.CharType == CharKind::CHAR_TYPE_HERO ? amount : 0;
    };
    for (const auto& [type, amount] : detail.TypeAmount) count(type, amount);
    for (const auto& [cell, type] : detail.Position) count(type, 1);
    for (const Floor floor : {Floor::FLOOR_GROUND, Floor::FLOOR_AIR}) {
      EXPECT_LE(cells[floor], 20) << id;
      EXPECT_LE(heroes[floor], 1) << id;
    }
  }
}

TEST_F(ZhenlieTest, NoFormationBuffsWhatTheBattleReadsUnbuffed) {
  using enum Attribute;
  for (const auto& [id, detail] : ZHENLIE::GetDetailInfo()) {
    for (const int buffId : GImport<SkillTable>().Skill.At(detail.SkillId).BuffTypeList) {
      const std::optional<Attribute> buffed = GImport<BuffTable>().Detail.At(buffId).Attribute;
      // An empty optional differs from every attribute, so a buff that changes none passes.
      EXPECT_TRUE(buffed != RebloodCo && buffed != ReEnergyCo && buffed != EnergyGrowByAtt) << id;
    }
  }
}

TEST_F(ZhenlieTest, MembersGetTheSkillAndDefendersOnlyWhereTheModeAllows) {
  const Dummy rifleman{.role = 2101};
  const RoleMap squad{{1, rifleman}, {2, rifleman}, {3, rifleman}, {4, rifleman}};
  const TroopRef attackers = TroopOf({squad});
  battle = BATTLE::CreateSkirmish(attackers, TroopOf({squad}), 1, BATTLE::BATTLE_CONFIG_CHART);
  battle->Start();
  Seconds(2);
  // Three of the four riflemen become members, so the one on 4 keeps its plain 1000. The defenders
  // stand alike but get no formation under this configuration.
  EXPECT_EQ(BUFF::GetBuffedAttr(Attacker(3), Attribute::MaxHp), 1200);
  EXPECT_EQ(BUFF::GetBuffedAttr(Attacker(4), Attribute::MaxHp), 1000);
  EXPECT_TRUE(battle->GetDefendTroop().GetZhenlieTypeList().empty());
}

}  // namespace
}  // namespace tormelix
