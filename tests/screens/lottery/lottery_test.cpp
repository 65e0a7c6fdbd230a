#include "screens/lottery/lottery.h"

#include <gmock/gmock.h>

#include "core/time.h"
#include "screens/lottery/lottery_item_display.h"
#include "screens/lottery/lottery_model.h"
#include "screens/lottery/lottery_window.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using engine::Size;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class LotteryTest : public LoggedInTest {
 protected:
  void Enter() { EnterMode(LOTTERY::LoadUI); }

  // Draws, and closes the new-hero windows and the result.
  void DrawOnce(std::string_view button) {
    Tap(fmt::format("ui_lottery_panel:panel.{}", button));
    WaitUntil([&] {
      if (IsShown("ui_hero_new_hero:panel.btn_close")) Tap("ui_hero_new_hero:panel.btn_close");
      return IsShown("ui_lottery_result:btn_buy");
    });
    Tap("ui_lottery_result:btn_close");
    Frames(2);
  }

  static constexpr std::string_view kGasFree = "ui_lottery_panel:panel.btn_gold_1.text_free";
};

TEST_F(LotteryTest, TheFreeGasDrawWaitsItsTimeEvenWhileTheGameIsAway) {
  LogIn();
  Enter();
  EXPECT_TRUE(IsShown(kGasFree));
  DrawOnce("btn_gold_1");
  EXPECT_FALSE(IsShown(kGasFree));
  EXPECT_EQ(TextOf("ui_lottery_panel:free_panel.residue_gold"), "4/5");
  EXPECT_EQ(TextOf("ui_lottery_panel:panel.btn_gold_1.img_price.price"), "10000");

  // The countdown counts frames, which stop while the game is in the background.
  Background();
  AdvanceClock(301);
  Foreground();
  Frames(2);
  EXPECT_TRUE(IsShown(kGasFree));
}

// The server counts the free draws by the day: a panel left open over midnight offers the new day's.
TEST_F(LotteryTest, APanelOpenAtMidnightOffersTheNewDaysFreeDraws) {
  LogIn();
  Enter();
  const std::string counter = "ui_lottery_panel:free_panel.residue_gold";
  for (int draw = 1; draw <= 5; ++draw) {
    DrawOnce("btn_gold_1");
    Background();
    AdvanceClock(301);
    Foreground();
    Frames(2);
  }
  ASSERT_EQ(TextOf(counter), "0/5");
  ASSERT_FALSE(IsShown(kGasFree));
  const SpecialLotteryOffer yesterdays = LOTTERY::GetInstance()->GetModel().GetSpecialLottery();

  Play("clock 00:00");
  // The new day's counts come from the server, on a frame that a busy machine may make a later one.
  Expect(counter, "5/5");
  Frames(2);
  EXPECT_TRUE(IsShown(kGasFree));
  EXPECT_NE(LOTTERY::GetInstance()->GetModel().GetSpecialLottery(), yesterdays) << "the showcase is the new day's";

  const auto gas = [&] {
    int64_t held = 0;
    GetServer().EditPlayer("captain",
                           [&](server::Context& c) { held = c.save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS); });
    return held;
  };
  const int64_t before = gas();
  DrawOnce("btn_gold_1");
  EXPECT_EQ(gas(), before) << "the draw was free";
  EXPECT_EQ(TextOf(counter), "4/5");
}

// A reply that is still of the old day, as one composed just before midnight, is not kept for the new day.
TEST_F(LotteryTest, ARecordOfADayThatIsOverIsAskedAgain) {
  LogIn();
  Enter();
  const std::string counter = "ui_lottery_panel:free_panel.residue_gold";
  Play("clock 00:00");
  Settle();
  Frames(2);
  ASSERT_EQ(TextOf(counter), "5/5");

  LOTTERY::clsLotteryUI& panel = *LOTTERY::GetInstance();
  const LotteryRecord yesterdays{.freeDrawCount = 5, .freeDrawTime = TIME::GetTimeNow() - 60};
  panel.GetModel().SetLotteryMap({{kGasLotteryId, yesterdays}});
  panel.UpdateLotteryStatus();
  ASSERT_EQ(TextOf(counter), "0/5");

  AdvanceClock(30);
  Frames(1);
  Settle();
  Frames(2);
  EXPECT_EQ(TextOf(counter), "5/5");
  EXPECT_TRUE(IsShown(kGasFree));
}

// Records that the server could not give are asked for again, rather than never.
TEST_F(LotteryTest, RecordsThatFailedToComeAreAskedAgain) {
  LogIn();
  const auto setLedger = [&](Value ledger) {
    GetServer().EditPlayer("captain", [&](server::Context& context) { context.ledgers.Set("lottery", ledger); });
  };
  setLedger(Value("not a ledger"));
  CollectErrors([&] { Enter(); });
  ASSERT_TRUE(LOTTERY::GetInstance()->GetModel().GetLotteryMap().empty());

  setLedger(Value::Map());
  AdvanceClock(30);
  Frames(1);
  Settle();
  Frames(2);
  EXPECT_FALSE(LOTTERY::GetInstance()->GetModel().GetLotteryMap().empty());
  EXPECT_TRUE(IsShown(kGasFree));
}

TEST_F(LotteryTest, ARefusedDrawLiftsTheLockAndKeepsTheRecords) {
  LogIn([](UserSaveData& save) { save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 100000; });
  Enter();
  // The server knows better than the client what the player holds.
  GetServer().EditPlayer(
      "captain", [](server::Context& context) { context.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 0; });
  const std::map<int, LotteryRecord> before = LOTTERY::GetInstance()->GetModel().GetLotteryMap();
  Tap("ui_lottery_panel:panel.btn_gold_10");
  Settle();
  Frames(2);
  EXPECT_EQ(LOTTERY::GetInstance()->GetModel().GetLotteryMap(), before);
  EXPECT_FALSE(IsShown("ui_lottery_result:"));
  Tap("ui_lottery_panel:btn_close");
  EXPECT_EQ(LOTTERY::GetInstance(), nullptr);
}

TEST_F(LotteryTest, TheGridStandsInHalfAsManyColumnsAndFillsFromTheTop) {
  const Size cell{150, 150};
  EXPECT_EQ(LOTTERY_ITEM_DISPLAY::ShapeOf(10, cell).size, (Size{750, 300}));
  EXPECT_EQ(LOTTERY_ITEM_DISPLAY::ShapeOf(1, cell).size, cell);
  const auto two = LOTTERY_ITEM_DISPLAY::ShapeOf(2, cell);
  EXPECT_EQ(two.SlotOf(1, cell), (Vec2{0, 150}));
  EXPECT_EQ(two.SlotOf(2, cell), (Vec2{0, 0}));
  const auto three = LOTTERY_ITEM_DISPLAY::ShapeOf(3, cell);
  EXPECT_EQ(three.size, (Size{300, 300}));
  EXPECT_EQ(three.SlotOf(3, cell), (Vec2{0, 0}));
  EXPECT_EQ(LOTTERY_ITEM_DISPLAY::ShapeOf(0, cell).size, Size{});

  bool done = false;
  const auto empty = LOTTERY_ITEM_DISPLAY::Create(nullptr, 0);
  empty->MoveShowItems({}, {}, {}, [&] { done = true; });
  EXPECT_TRUE(done) << "no prize, nothing to wait for";
  EXPECT_EQ(empty->GetSize(), Size{});
}

TEST_F(LotteryTest, AHeroAlreadyCountedBecomesItsPieces) {
  LogIn();
  std::set<int> owned = {1101};
  const ItemPairList prizes = {{701101, 1}, {702107, 1}, {1005, 2}, {702107, 1}};
  EXPECT_THAT(LOTTERY_WINDOW::DisplayListOf(prizes, owned),
              ElementsAre(Pair(601101, 7), Pair(702107, 1), Pair(1005, 2), Pair(602107, 14)));
  EXPECT_TRUE(owned.contains(2107));

  const TypedRewardMap reward{.item = {{1005, 1}, {701201, 1}, {1002, 1}}};
  EXPECT_THAT(LOTTERY_WINDOW::PrizeListOf(reward, std::nullopt),
              ElementsAre(Pair(701201, 1), Pair(1002, 1), Pair(1005, 1)));

  // A prize that the item table lacks is left out rather than breaking the grid.
  const std::vector<std::string> errors = CollectErrors([] {
    const TypedRewardMap unknown{.item = {{1005, 1}, {999999, 3}}};
    EXPECT_THAT(LOTTERY_WINDOW::PrizeListOf(unknown, std::nullopt), ElementsAre(Pair(1005, 1)));
    const std::vector<TypedRewardMap> ten = {{.item = {{999999, 1}}}, {.item = {{1005, 2}}}};
    EXPECT_THAT(LOTTERY_WINDOW::PrizeListOf({}, ten), ElementsAre(Pair(1005, 2)));
  });
  EXPECT_THAT(errors, ElementsAre(HasSubstr("item 999999"), HasSubstr("item 999999")));
}

}  // namespace
}  // namespace tormelix
