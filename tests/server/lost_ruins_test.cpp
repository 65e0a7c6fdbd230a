#include "content/messages/lost_ruins.h"

#include <gmock/gmock.h>

#include "content/tables/lost_ruins_table.h"
#include "server/handler_test.h"

namespace tormelix::server {
namespace {

using namespace msg::lost_ruins;

constexpr int kBattle = 1, kMoreSteps = 10, kLessEnergy = 28, kQuiz = 17, kRest = 30;

class LostRuinsTest : public HandlerTest {
 protected:
  LostRuinsTest() {
    player.save.Level = 40;
    player.save.Energy = 50;
    player.save.ResourceMap[mRESOURCE_TYPE_GAS] = 10000;
    Serve(RequestLostRuinsData{1});
  }

  const LostRuinsData& run() const { return *player.save.LostRuinsData; }
  const LostRuinsTable& lostRuins() const { return tables.Get<LostRuinsTable>(); }

  // Puts an event of our choice in a ruin, as if it had been dealt there.
  void hide(int ruinsId, int eventId, int rank = 0, int npcId = 0) {
    Value ledger = *player.ledgers.Find("lost_ruins");
    Value events = *ledger.Find("events");
    events.Set(ruinsId, Value::Map{{"EventId", eventId}, {"Rank", rank}, {"NpcId", npcId}});
    ledger.Set("events", std::move(events));
    player.ledgers.Set("lost_ruins", std::move(ledger));
  }

  // The text of a refusal, or nothing.
  template <class Message>
  std::optional<std::string> refusalOf(const Message& message) {
    try {
      Context copy = player;
      handlers.Serve(message, copy);
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.text;
    }
  }

  // The first ruin not yet walked to that opens from the current one.
  int openNext() {
    const auto reply = Serve(OpenNextRuinsWay{});
    EXPECT_TRUE(reply.ok);
    for (const auto& [next, flag] : reply.RouteMap->at(run().CurId)) {
      if (next != 1 && !run().StatusMap.contains(next)) return next;
    }
    ADD_FAILURE() << "a dead end at " << run().CurId;
    return 0;
  }

  WalkToNextRuins::Reply walkTo(int ruinsId, int eventId) {
    hide(ruinsId, eventId, eventId == kBattle ? 2 : 0, eventId == kBattle ? 40 : 0);
    return Serve(WalkToNextRuins{ruinsId});
  }
};

TEST_F(LostRuinsTest, ADayDealsOneRunFromTheStartThatReachesEveryDestination) {
  EXPECT_EQ(run().CurId, 1);
  EXPECT_EQ(run().DestId, 6);
  EXPECT_EQ(run().StepCntLimit, 100);
  EXPECT_EQ(run().TraceMap, (std::map<int, int>{{1, TRACE_TYPE_INEXPLORE}}));
  EXPECT_TRUE(run().RouteMap.empty()) << "no route is known before the first opens";
  EXPECT_EQ(run().SyncTime, 1.6e9);

  const auto again = Serve(RequestLostRuinsData{3});
  EXPECT_EQ(again.LostRuinsData, run()) << "asked again the same day, it answers the run already dealt";
  EXPECT_EQ(again.LostRuinsData.ModeType, 1);

  // Every ruin but the start holds an event, of a kind that can be drawn; the destination a battle of the top rank.
  const Value& events = *player.ledgers.Find("lost_ruins")->Find("events");
  EXPECT_EQ(events.AsMap().size(), lostRuins().Ruins.size() - 1);
  EXPECT_FALSE(events.Find(1));
  for (const auto& [ruin, event] : events.AsMap()) {
    EXPECT_GT(lostRuins().Event.At(static_cast<int>(event.Find("EventId")->AsInt())).TriggerRate, 0);
  }
  EXPECT_EQ(events.Find(6)->Find("EventId")->AsInt(), kBattle);
  EXPECT_EQ(events.Find(6)->Find("Rank")->AsInt(), 3);
  const int npc = static_cast<int>(events.Find(6)->Find("NpcId")->AsInt());
  EXPECT_GE(npc, 40 - 3 + 2);
  EXPECT_LE(npc, 40 - 3 + 5) << "the player's level in the easy mode, moved within the top rank's band";

  // Walking the whole map from the start reaches every ruin within the step limit.
  std::set<int> seen{1};
  std::vector<int> next{1};
  const Value& routes = *player.ledgers.Find("lost_ruins")->Find("routes");
  for (size_t index = 0; index < next.size(); ++index) {
    for (const Value& neighbour : routes.Find(next[index])->AsArray()) {
      if (seen.insert(static_cast<int>(neighbour.AsInt())).second) next.push_back(static_cast<int>(neighbour.AsInt()));
    }
  }
  EXPECT_EQ(seen.size(), lostRuins().Ruins.size());
}

TEST_F(LostRuinsTest, TheSameDayAndModeDealTheSameMapAndALowLevelIsTurnedAway) {
  const Value ledger = *player.ledgers.Find("lost_ruins");
  player.save.LostRuinsData.reset();
  Serve(RequestLostRuinsData{1});
  EXPECT_EQ(*player.ledgers.Find("lost_ruins")->Find("routes"), *ledger.Find("routes"));
  player.save.LostRuinsData.reset();
  EXPECT_TRUE(IsRefused(RequestLostRuinsData{4}));
  player.save.Level = 31;
  EXPECT_TRUE(IsRefused(RequestLostRuinsData{1}));
}

TEST_F(LostRuinsTest, AWalkTakesAStepAlongAnOpenRouteAndIsRefusedOtherwise) {
  EXPECT_EQ(refusalOf(WalkToNextRuins{2}), "这条路还没有打通") << "no route is open yet";

  const auto opened = Serve(OpenNextRuinsWay{});
  ASSERT_TRUE(opened.RouteMap);
  for (const auto& [next, flag] : opened.RouteMap->at(1)) {
    EXPECT_EQ(flag, FLAG_CONNECTED);
    EXPECT_EQ(opened.TraceMap->at(next), TRACE_TYPE_UNEXPLORE);
  }
  const int next = opened.RouteMap->at(1).begin()->first;
  hide(next, kRest);
  const auto walked = Serve(WalkToNextRuins{next});
  ASSERT_TRUE(walked.ok);
  EXPECT_EQ(walked.StepCnt, 1);
  EXPECT_EQ(walked.CurId, next);
  EXPECT_EQ(walked.TraceMap, (std::map<int, int>{{1, TRACE_TYPE_EXPLORED}, {next, TRACE_TYPE_INEXPLORE}}));
  EXPECT_EQ(run().RouteMap.at(1).at(next), FLAG_CONNECT_USED);
  EXPECT_EQ(run().RouteMap.at(next).at(1), FLAG_CONNECT_USED) << "so that the way back is open";
  ASSERT_TRUE(walked.EventData);
  EXPECT_EQ(walked.EventData->EventId, kRest);
  EXPECT_EQ(walked.EventData->EventStatus, STATUS_EVENT_TRIGGER);

  EXPECT_EQ(refusalOf(WalkToNextRuins{1}), "先完成这里的事件吧");
  const auto rested = Serve(ExecuteEvent{});
  EXPECT_EQ(rested.RetData->EventStatus, STATUS_EVENT_FINISH) << "a rest finishes at once";
  EXPECT_EQ(rested.RetData->BaseCredit, 5);
  EXPECT_EQ(rested.Credit, 5);

  const auto back = Serve(WalkToNextRuins{1});
  ASSERT_TRUE(back.ok) << "the walked route leads back";
  EXPECT_FALSE(back.EventData) << "the start holds no event";
  EXPECT_EQ(run().StepCnt, 2);
}

TEST_F(LostRuinsTest, EventsMoveOnAStageARequestAndPayByTheirKind) {
  struct Case {
    int eventId;
    ExecuteEvent finish;
    int credit;  // Of the run, after its finish.
  };
  const Case cases[] = {
      {kMoreSteps, {}, 10},          {kLessEnergy, {}, 25}, {kBattle, {.win = true}, 45},
      {kBattle, {.win = false}, 22}, {kBattle, {}, 11},  // Left early: lost.
  };
  int steps = run().StepCntLimit;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.eventId);
    const int energy = player.save.Energy;
    const int64_t gas = player.save.AmountOf(mRESOURCE_TYPE_GAS);
    const int64_t items = player.save.Bag()[1002];
    walkTo(openNext(), test.eventId);
    const auto started = Serve(ExecuteEvent{});
    EXPECT_EQ(started.RetData->EventStatus, STATUS_EVENT_START);
    const auto finished = Serve(test.finish);
    EXPECT_EQ(finished.RetData->EventStatus, STATUS_EVENT_FINISH);
    EXPECT_EQ(run().Credit, test.credit);
    if (test.eventId == kMoreSteps) {
      const int diff = started.RetData->DiffStep.value();
      EXPECT_GE(diff, 1);
      EXPECT_LE(diff, 3);
      EXPECT_EQ(run().StepCntLimit, steps + diff);
      steps = run().StepCntLimit;
    }
    if (test.eventId == kLessEnergy) {
      EXPECT_EQ(player.save.Energy, energy - 15);
    }
    if (test.eventId == kBattle && test.finish.win == true) {
      EXPECT_EQ(finished.RetData->BaseCredit, 20);
      EXPECT_EQ(player.save.Bag()[1002], items + 2);
    }
    if (test.eventId == kBattle && test.finish.win != true) {
      EXPECT_EQ(finished.RetData->BaseCredit, 0);
      EXPECT_EQ(player.save.AmountOf(mRESOURCE_TYPE_GAS), gas - 1000);
    }
    EXPECT_TRUE(IsRefused(ExecuteEvent{})) << "nothing is left to move on";
  }
}

TEST_F(LostRuinsTest, AQuizScoresItsRightAnswersOnly) {
  walkTo(openNext(), kQuiz);
  Serve(ExecuteEvent{});
  std::map<int, int> answers;
  for (int question = 1; question <= kQuizQuestions + 1; ++question) {
    const int answer = lostRuins().RadioBlank.At(question).Answer;
    answers[question] = question <= 3 || question > kQuizQuestions ? answer : answer % 4 + 1;
  }
  answers[9999] = 1;  // No such question.
  // The client asks as many questions as the quiz has; an answer past them scores nothing.
  const auto finished = Serve(ExecuteEvent{.answers = answers});
  EXPECT_EQ(finished.RetData->ExtCredit, 15);
  EXPECT_EQ(finished.RetData->BaseCredit, 0);
  EXPECT_EQ(run().Credit, 15);
}

TEST_F(LostRuinsTest, TheLastStepOrTheDestinationsBattleEndsTheRunAndItsCreditEarnsGas) {
  player.save.LostRuinsData->StepCntLimit = 1;
  walkTo(openNext(), kRest);
  Serve(ExecuteEvent{});
  const int64_t gas = player.save.AmountOf(mRESOURCE_TYPE_GAS);
  EXPECT_EQ(gas, 10000 + 5 * 100);
  EXPECT_EQ(refusalOf(WalkToNextRuins{1}), "今天的探索已经结束，明天再来吧");
  EXPECT_TRUE(IsRefused(OpenNextRuinsWay{})) << "no way opens after the end";

  // The next day deals a new run, here in the hard mode, whose destination's battle ends it.
  int64_t now = 1.6e9 + kSecondsPerDay;
  const Clock tomorrow{[&] { return static_cast<double>(now); }, [](int64_t) { return 0; }};
  Context next{.save = player.save, .tables = tables, .clock = tomorrow, .random = random, .ledgers = player.ledgers};
  handlers.Serve(RequestLostRuinsData{3}, next);
  EXPECT_EQ(next.save.LostRuinsData->DestId, 8);
  EXPECT_EQ(next.save.LostRuinsData->StepCnt, 0);
  next.save.LostRuinsData->RouteMap[1][8] = FLAG_CONNECTED;
  ASSERT_TRUE(handlers.Serve(WalkToNextRuins{8}, next).ok);
  EXPECT_EQ(next.save.LostRuinsData->EventData->Rank, 3);
  handlers.Serve(ExecuteEvent{}, next);
  handlers.Serve(ExecuteEvent{.win = true}, next);
  EXPECT_EQ(next.save.LostRuinsData->Credit, 30);
  EXPECT_THROW(handlers.Serve(OpenNextRuinsWay{}, next), Refusal);
}

// `RetData` is read as the client reads a reply: a field of another form is skipped there, and never merged.
TEST(LostRuinsMergeTest, RetDataFillsAndReplacesButKeepsAFieldOfAnotherType) {
  const auto retDataOf = [](Value::Map fields) {
    Decoder decoder("GS01ExecuteEvent", Decoder::Mode::Lenient);
    decoder.IgnoreUnknownFields();
    ExecuteEvent::Reply reply;
    Decode(Value::Map{{"RetData", std::move(fields)}}, reply, decoder);
    return reply.RetData.value();
  };
  LostRuinsEventData event{.EventId = 10, .EventStatus = 2};
  MergeEventData(event, retDataOf({{"EventStatus", 3}, {"DiffStep", 0}, {"Unknown", 1}}));
  EXPECT_EQ(event.EventStatus, 3);
  EXPECT_EQ(event.DiffStep, 0) << "0 is a value";
  MergeEventData(event, retDataOf({{"EventStatus", "2"}, {"EventId", 1.5}, {"Win", true}}));
  EXPECT_EQ(event.EventStatus, 3);
  EXPECT_EQ(event.EventId, 10);
  EXPECT_EQ(event.Win, true) << "an empty field takes any value";
  EXPECT_EQ(event.BaseCredit, std::nullopt) << "a field that it does not name stays";
}

}  // namespace
}  // namespace tormelix::server
