/*
 * Rolls rewards from the test table and checks the limits that steer the rolls. A roll picks among
 * the events that still have uses left for the player; counters per player and for everybody are
 * raised by each use and cleared by timers. Some tests roll many times and check bounds, as the
 * outcome is random, while others drive a single event's counters directly for exact numbers.
 */
#include "core/reward_roll.h"

#include <gmock/gmock.h>

#include "content/formula/evaluator.h"
#include "core/import.h"
#include "support/runtime_test.h"

namespace tormelix::REWARD_ROLL {
namespace {

using testing::ElementsAre;

class RewardRoll : public RuntimeTest {
 protected:
  RewardRoll() {
    // The module is set up before its startup runs, and both are needed before a reward can be
    // asked for.
    Init();
    SystemStartup();
  }

  // How often each event came out of `rolls` rolls of the reward for the player.
  std::map<int, int> Tally(int reward, PlayerId player, int rolls) {
    std::map<int, int> events;
    for (int roll = 0; roll < rolls; ++roll) {
      // Counts an event once per roll, whatever items it gave.
      for (const auto& [event, items] : GetReward(reward, player).Events) ++events[event];
    }
    return events;
  }
};

TEST_F(RewardRoll, TheTableHoldsItsFormulas) {
  const RewardRollTable& table = GImport<RewardRollTable>();
  Evaluator& evaluator = ModuleState<Evaluator>();
  const auto amount = [&](int item, double grade) {
    Datum local = grade;
    // The formula's one local is the grade, passed as a span over a single value.
    return NumberResult(table.Items.At(item).ItemAmount,
                        evaluator.Run(table.Items.At(item).ItemAmount, std::span(&local, 1)));
  };
  EXPECT_EQ(amount(4, 0), 10);
  // The amount depends on the grade: item 4 gives 10 at grade 0 and 15 at grade 10.
  EXPECT_EQ(amount(4, 10), 15);
  EXPECT_EQ(amount(2, 10), 5);
  EXPECT_FALSE(table.Items.At(1).ItemAmount);
  // The quotation marks are part of the stored text.
  EXPECT_EQ(table.Items.At(2).Announce, "\"text here\"");
  EXPECT_FALSE(table.Events.At(3).EventRePeriod);
  // Item 3 would become item 4 for a player who owns it; nothing says so.
  EXPECT_FALSE(GetItem(3)->IsReplace());
  EXPECT_THAT(GetItem(3)->GetReplaceItems(), ElementsAre(4));
  EXPECT_EQ(GetItem(3)->GetReplaceAnnounce(), "\"text again\"");
}

TEST_F(RewardRoll, APersonalLimitLeavesTheRestToTheEventWithout) {
  const std::map<int, int> events = Tally(1, 1, 10);
  // A limited event may not come up at all, so a missing key counts as 0.
  EXPECT_LE(events.count(1) ? events.at(1) : 0, 2);
  EXPECT_LE(events.count(2) ? events.at(2) : 0, 2);
  // Events 1 and 2 can take at most 2 rolls each, which leaves at least 6 of the 10 to event 3.
  EXPECT_GE(events.at(3), 6);
}

TEST_F(RewardRoll, AGlobalLimitIsSharedByThePlayers) {
  clsEvent& event = *GetEvent(1);
  EXPECT_TRUE(event.IsEventEnough(1));
  event.AdjustEventCtrl(1);
  event.AdjustEventCtrl(1);
  // Two uses reach player 1's own limit, while player 2 still has one left under the shared limit
  // of 3.
  EXPECT_FALSE(event.IsEventEnough(1));
  EXPECT_TRUE(event.IsEventEnough(2));
  event.AdjustEventCtrl(2);
  EXPECT_FALSE(event.IsEventEnough(3));  // The third use was the last of everybody's.
  EXPECT_EQ(event.GetEventCtrl()->Global->EventCost, 3);
  // A full counter stays full.
  event.AdjustEventCtrl(3);
  // The player's own count still rises, though the shared one is full.
  EXPECT_EQ(event.GetEventCtrl()->Players->at(3).EventCost, 1);
  EXPECT_EQ(event.GetEventCtrl()->Global->EventCost, 3);
}

TEST_F(RewardRoll, SchedulesResetTheCounters) {
  // Event 2 resets personal counts every 5 s and the global one every 10 s, counted from its making.
  clsEvent& event = *GetEvent(2);
  event.IsEventEnough(1);
  event.AdjustEventCtrl(1);
  event.AdjustEventCtrl(1);
  Seconds(5.1);
  EXPECT_TRUE(event.GetEventCtrl()->Players->empty());
  // The personal counts are cleared at 5 s, but the shared count keeps its 2 uses until 10 s have
  // passed.
  EXPECT_EQ(event.GetEventCtrl()->Global->EventCost, 2);
  Seconds(5);
  EXPECT_EQ(event.GetEventCtrl()->Global->EventCost, 0);

  // Event 1 resets on a grid of 5 s from a date long past: the next time on it after now.
  clsEvent& onTime = *GetEvent(1);
  onTime.IsEventEnough(1);
  onTime.AdjustEventCtrl(1);
  // Wherever the present falls between two points of the grid, 5 s reach the next one.
  Seconds(5);
  EXPECT_TRUE(onTime.GetEventCtrl()->Players->empty());
}

TEST_F(RewardRoll, AnEventWithoutLimitsHasNoCounters) {
  // No limits means a null pointer here, so a caller has to check before reading counters.
  EXPECT_FALSE(GetEvent(3)->GetEventCtrl());
  EXPECT_TRUE(GetEvent(3)->IsEventEnough(1));
}

TEST_F(RewardRoll, AnUnknownRewardCountsNothing) {
  try {
    GetReward(7, 1);
    FAIL();
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), testing::StartsWith("7is not exists"));
  }
  // The failed call has left no trace in the counters.
  EXPECT_TRUE(GetEvent(1)->GetEventCtrl()->Players->empty());
}

TEST_F(RewardRoll, EveryEventClosedGivesNothing) {
  // The sole event has a personal limit of 0, so it is closed from the start. The result is an
  // empty set and not an error.
  GReimport("autocode/reward", R"({"Primary": {"1": {"RewardName": "Test", "RateType": 0, "EventCom": {"1": 1}}},
      "Events": {"1": {"RateType": 0, "ItemCom": {"1": 1}, "PersonalLimit": 0}}, "Items": {"1": {"ItemType": 0}}})");
  EXPECT_EQ(GetReward(1, 1), RewardSet{});
}

TEST_F(RewardRoll, AReloadRebuildsTheObjectsWithFreshCounters) {
  clsEvent* old = GetEvent(1);
  old->IsEventEnough(1);
  old->AdjustEventCtrl(1);
  GReimport("autocode/reward");
  // The old pointer can still be read because no frame has passed since the release. Pointers from
  // GetEvent must not be kept across a reload.
  EXPECT_TRUE(old->IsReleased());
  EXPECT_NE(GetEvent(1), old);
  EXPECT_TRUE(GetEvent(1)->GetEventCtrl()->Players->empty());
}

TEST_F(RewardRoll, PrintsAResultAsNestedKeys) {
  const RewardSet result{.Events = {{3, EventSet{.Items = {{1, 1}, {5, 5}}}}}};
  // Each level is indented by two spaces. An empty result still prints the "Events:" heading.
  EXPECT_THAT(DoPrint(result), ElementsAre("Events:", "  3:", "    Items:", "      1:1", "      5:5"));
  EXPECT_THAT(DoPrint({}), ElementsAre("Events:"));
}

}  // namespace
}  // namespace tormelix::REWARD_ROLL
