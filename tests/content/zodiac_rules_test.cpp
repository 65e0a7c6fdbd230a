#include <gtest/gtest.h>

#include "content/rules/zodiac.h"
#include "content/tables/battle_table.h"
#include "content/tables/item_table.h"
#include "content/tables/sell_table.h"
#include "content/tables/skill_table.h"

namespace tormelix {
namespace {

constexpr int64_t kWeek = 7 * 24 * 3600;

// Every star is a battle, and every good of the zodiac shop a buff whose skill exists.
TEST(ZodiacTable, TheStarsAreBattlesAndTheGoodsAreBuffs) {
  const Tables tables;
  const ZodiacTable& zodiac = tables.Get<ZodiacTable>();
  for (const auto& [uid, star] : zodiac.Stars) {
    EXPECT_TRUE(tables.Get<BattleTable>().GetInfo(star.BattleID)) << uid;
    EXPECT_FALSE(star.Background.empty()) << uid;
  }
  for (int constellation = 1; constellation <= kZodiacConstellations; ++constellation) {
    EXPECT_GE(zodiac.StarNumberOf(constellation), 2) << constellation;
  }
  EXPECT_EQ(zodiac.GetRefreshTimes(), 1);
  for (const auto& [index, goods] : tables.Get<SellTable>().Zodiac) {
    const std::optional<int> effect = tables.Get<ItemTable>().Item.At(goods.ItemType).Effect;
    ASSERT_TRUE(effect) << goods.ItemType;
    const ZodiacTradeRow* trade = zodiac.Trade.Find(*effect);
    ASSERT_TRUE(trade) << *effect;
    EXPECT_TRUE(tables.Get<SkillTable>().Skill.contains(trade->SkillType)) << *effect;
    EXPECT_TRUE(ZODIAC_RULES::FillOneNumber(trade->StringType, trade->Value)) << *effect;
  }
}

TEST(ZodiacRules, AssessFollowsTheLosses) {
  const std::pair<double, int> cases[] = {{0, 9}, {0.05, 9}, {0.06, 8}, {0.5, 5}, {0.99, 1}, {1, 1}, {-1, 9}};
  for (const auto& [lost, assess] : cases) EXPECT_EQ(ZODIAC_RULES::AssessForLosses(lost), assess) << lost;
}

TEST(ZodiacRules, AFormatTakesItsOneNumberOrNothing) {
  using ZODIAC_RULES::FillOneNumber;
  EXPECT_EQ(FillOneNumber("攻击提升%d%%", 8), "攻击提升8%");
  EXPECT_EQ(FillOneNumber("%3d", 8.6), "  9");
  EXPECT_EQ(FillOneNumber("%.1f倍", 1.25), "1.2倍");
  EXPECT_EQ(FillOneNumber("复活%s次", 2), "复活2次");
  EXPECT_EQ(FillOneNumber("没有数字", 2), std::nullopt);
  EXPECT_EQ(FillOneNumber("%d和%d", 2), std::nullopt);
  EXPECT_EQ(FillOneNumber("%n", 2), std::nullopt);
  EXPECT_EQ(FillOneNumber("%s%s", 2), std::nullopt);
  EXPECT_EQ(FillOneNumber("结尾%", 2), std::nullopt);
}

TEST(ZodiacRules, StarUidsAndWeeks) {
  EXPECT_EQ(ZodiacStarUid(1, 9), 109);
  EXPECT_EQ(ZodiacStarUid(10, 10), 1010);
  EXPECT_EQ(ZodiacStarUid(12, 11), 1211);
  EXPECT_EQ(ZodiacStarUid(3, 105), 3105);
  const Clock utc{[] { return 0.0; }, [](int64_t) { return 0; }};
  // Tuesday 14 November 2023, 22:13 UTC; the Monday before began at 1699833600.
  EXPECT_EQ(ZODIAC_RULES::WeekBegin(utc, 1700000000), 1699833600);
  EXPECT_EQ(ZODIAC_RULES::WeekBegin(utc, 1699833600), 1699833600);
  EXPECT_EQ(ZODIAC_RULES::WeekBegin(utc, 1699833599), 1699833600 - kWeek);
  const Clock east{[] { return 0.0; }, [](int64_t) { return 8 * 3600; }};
  EXPECT_EQ(ZODIAC_RULES::WeekBegin(east, 1699833600), 1699833600 - 8 * 3600);
}

}  // namespace
}  // namespace tormelix
