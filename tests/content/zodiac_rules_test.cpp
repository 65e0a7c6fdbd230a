/*
 * Checks the rules of the zodiac climb and the shipped data that they rest on. The first test
 * follows the links between the tables, from stars to battles and from shop goods to skills. The
 * others call the rules directly with losses, formats, times, progress and buffs, mostly with
 * small inputs made up here, so that the expected results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "content/rules/zodiac.h"
#include "content/tables/battle_table.h"
#include "content/tables/item_table.h"
#include "content/tables/sell_table.h"
#include "content/tables/skill_table.h"

namespace tormelix {
namespace {

// In seconds, like the times that WeekBegin takes and returns.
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
  // Follows each good through the tables: its item names an effect, the effect is the key of a
  // trade row, and that row names the skill. A gap anywhere would leave a good that gives nothing.
  for (const auto& [index, goods] : tables.Get<SellTable>().Zodiac) {
    const std::optional<int> effect = tables.Get<ItemTable>().Item.At(goods.ItemType).Effect;
    // Asserted rather than expected, because the next line reads the value.
    ASSERT_TRUE(effect) << goods.ItemType;
    const ZodiacTradeRow* trade = zodiac.Trade.Find(*effect);
    ASSERT_TRUE(trade) << *effect;
    EXPECT_TRUE(tables.Get<SkillTable>().Skill.contains(trade->SkillType)) << *effect;
    // The format has to hold exactly one number, or the buff's text can't be filled.
    EXPECT_TRUE(ZODIAC_RULES::FillOneNumber(trade->StringType, trade->Value)) << *effect;
  }
}

TEST(ZodiacRules, AssessFollowsTheLosses) {
  // Losses that end a step exactly keep its score: 13 of 32 lost is three steps down, 21 of 40 four.
  const struct {
    // Scores run from 9 down to 1. Losing 1 of 20, or 5 percent, still gives 9, and 3 of 50, or 6
    // percent, gives 8. With no fighters at all the score is 9, so 0 of 0 mustn't be divided.
    size_t dead, fighters;
    int assess;
  } cases[] = {{0, 1, 9}, {1, 20, 9}, {3, 50, 8},  {1, 2, 5},  {99, 100, 1},
               {1, 1, 1}, {0, 0, 9},  {13, 32, 6}, {21, 40, 5}};
  for (const auto& [dead, fighters, assess] : cases) {
    EXPECT_EQ(ZODIAC_RULES::AssessForLosses(dead, fighters), assess) << dead << " of " << fighters;
  }
}

TEST(ZodiacRules, AFormatTakesItsOneNumberOrNothing) {
  using ZODIAC_RULES::FillOneNumber;
  EXPECT_EQ(FillOneNumber("攻击提升%d%%", 8), "攻击提升8%");
  // A whole-number format rounds 8.6 to 9 and keeps the width of three.
  EXPECT_EQ(FillOneNumber("%3d", 8.6), "  9");
  // 1.25 lies exactly halfway in binary, and the tie goes to the even digit, so the result is 1.2
  // and not 1.3.
  EXPECT_EQ(FillOneNumber("%.1f倍", 1.25), "1.2倍");
  EXPECT_EQ(FillOneNumber("复活%s次", 2), "复活2次");
  EXPECT_EQ(FillOneNumber("没有数字", 2), std::nullopt);
  EXPECT_EQ(FillOneNumber("%d和%d", 2), std::nullopt);
  // In printf %n writes through a pointer instead of printing, so it doesn't count as a number's
  // place.
  EXPECT_EQ(FillOneNumber("%n", 2), std::nullopt);
  EXPECT_EQ(FillOneNumber("%s%s", 2), std::nullopt);
  // A percent sign with nothing after it makes the whole format unusable.
  EXPECT_EQ(FillOneNumber("结尾%", 2), std::nullopt);
}

TEST(ZodiacRules, StarUidsAndWeeks) {
  EXPECT_EQ(ZodiacStarUid(1, 9), 109);
  EXPECT_EQ(ZodiacStarUid(10, 10), 1010);
  EXPECT_EQ(ZodiacStarUid(12, 11), 1211);
  // The star is written after the constellation with at least two digits. 1 and 9 give 109, and 3
  // and 105 give 3105, where 3 * 100 + 105 would give 405.
  EXPECT_EQ(ZodiacStarUid(3, 105), 3105);
  // The second function gives the offset from UTC in seconds for a time.
  const Clock utc{[] { return 0.0; }, [](int64_t) { return 0; }};
  // Tuesday 14 November 2023, 22:13 UTC; the Monday before began at 1699833600.
  EXPECT_EQ(ZODIAC_RULES::WeekBegin(utc, 1700000000), 1699833600);
  // The first second of Monday belongs to the new week; the second before it, below, still belongs
  // to the old one.
  EXPECT_EQ(ZODIAC_RULES::WeekBegin(utc, 1699833600), 1699833600);
  EXPECT_EQ(ZODIAC_RULES::WeekBegin(utc, 1699833599), 1699833600 - kWeek);
  const Clock east{[] { return 0.0; }, [](int64_t) { return 8 * 3600; }};
  // Eight hours east it is already 08:00 on Monday at this moment, so the week began 28800 seconds
  // earlier.
  EXPECT_EQ(ZODIAC_RULES::WeekBegin(east, 1699833600), 1699833600 - 8 * 3600);
}

TEST(ZodiacRules, TheDiskShowsWhereTheClimbStands) {
  using enum ZODIAC_RULES::ConstellationState;
  using ZODIAC_RULES::Progress;
  const Tables tables;
  const ZodiacTable& zodiac = tables.Get<ZodiacTable>();
  // The star counts come from the table, so the test holds when a constellation gains or loses
  // stars.
  const int fifth = zodiac.StarNumberOf(5), last = zodiac.StarNumberOf(kZodiacConstellations);

  // A cleared constellation is the next one's start on the first look, but not after the twelfth.
  EXPECT_EQ(ZODIAC_RULES::FirstLoadProgress(zodiac, {5, fifth}), (Progress{6, 1}));
  EXPECT_EQ(ZODIAC_RULES::FirstLoadProgress(zodiac, {5, 2}), (Progress{5, 2}));
  EXPECT_EQ(ZODIAC_RULES::FirstLoadProgress(zodiac, {12, last}), (Progress{12, last}));
  EXPECT_EQ(ZODIAC_RULES::StateOf(zodiac, {6, 1}, 6), Current) << "a first load at star 1 still fights it";

  // Later news of the same climb leaves it cleared, with the next one locked.
  const Progress cleared{5, fifth};
  EXPECT_EQ(ZODIAC_RULES::StateOf(zodiac, cleared, 4), Defeated);
  EXPECT_EQ(ZODIAC_RULES::StateOf(zodiac, cleared, 5), Defeated);
  // The same progress put through FirstLoadProgress would be {6, 1}, which makes the sixth
  // Current. Here it is passed as it stands, so the sixth stays closed.
  EXPECT_EQ(ZODIAC_RULES::StateOf(zodiac, cleared, 6), Locked);
  EXPECT_TRUE(ZODIAC_RULES::IsThrough(zodiac, cleared));
  // One star short of the last isn't through yet.
  EXPECT_FALSE(ZODIAC_RULES::IsThrough(zodiac, {5, fifth - 1}));
  for (int constellation = 1; constellation <= kZodiacConstellations; ++constellation) {
    EXPECT_EQ(ZODIAC_RULES::StateOf(zodiac, {12, last}, constellation), Defeated) << constellation;
  }
}

TEST(ZodiacRules, BuffsOfAKindAddUpInOneLine) {
  ZodiacTable zodiac;
  // Trades 1 and 2 share Type 2, so their values add up to 5 + 3 = 8 under the first one's format.
  // Trade 3 is added later but has Type 1, so its line comes first.
  zodiac.Trade.emplace(1, ZodiacTradeRow{.SkillType = 901, .Type = 2, .Value = 5, .StringType = "攻击提升%d%%"});
  zodiac.Trade.emplace(2, ZodiacTradeRow{.SkillType = 902, .Type = 2, .Value = 3, .StringType = "不用的格式%d"});
  zodiac.Trade.emplace(3, ZodiacTradeRow{.SkillType = 903, .Type = 1, .Value = 1, .StringType = "复活%s次"});
  zodiac.Trade.emplace(4, ZodiacTradeRow{.SkillType = 904, .Type = 3, .Value = 2, .StringType = "没有数字"});
  ZODIAC_RULES::Buffs buffs;
  EXPECT_TRUE(buffs.IsEmpty());
  EXPECT_TRUE(buffs.Add(zodiac, 1));
  EXPECT_TRUE(buffs.Add(zodiac, 2));
  // An id without a trade row is refused and leaves no trace in the skills below.
  EXPECT_FALSE(buffs.Add(zodiac, 99));
  EXPECT_TRUE(buffs.Add(zodiac, 3));
  EXPECT_TRUE(buffs.Add(zodiac, 4));
  // The skills keep the order in which they were added, each with a 1, and two buffs of one kind
  // remain two skills.
  const std::vector<std::pair<int, int>> skills{{901, 1}, {902, 1}, {903, 1}, {904, 1}};
  EXPECT_EQ(buffs.GetSkillExtMap(), skills);
  // The kinds in order; the first buff of a kind gives its format, and a format without its number still tells it.
  EXPECT_EQ(buffs.TipText(), "复活1次\n攻击提升8%\n没有数字 2");
}

}  // namespace
}  // namespace tormelix
