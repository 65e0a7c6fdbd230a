/*
 * Pins down the exact order in which the containers and the state machine do their work, ties and
 * callbacks included. Most tests let callbacks append to a log or list and compare the whole of it
 * at the end, so an extra, missing or misplaced call fails as surely as a wrong value.
 */
#include <gtest/gtest.h>

#include "base/heap.h"
#include "base/list.h"
#include "base/lookup.h"
#include "base/state_machine.h"

namespace tormelix {
namespace {

TEST(Heap, PopsInOrderAndHandsOutRanksAfterRemovalsAndReplacements) {
  std::vector<int> left;
  // The callback hears of every node that leaves, whether popped, removed by id or replaced, hence
  // the eight entries expected at the end.
  HEAP::clsHeap<int, int> heap([&](const auto& node) { left.push_back(node.Value); });
  // Removing 11 moves the last node, 4, under 10: it has to rise.
  for (const int value : {1, 10, 2, 11, 12, 3, 4}) heap.Push(value, value);
  heap.PopById(11);
  // The id 12 is already taken, so the value 0 replaces 12 and the heap stays at six nodes. The
  // ranks below therefore run from 6 down to 1.
  heap.Push(0, 12);
  EXPECT_FALSE(heap.PopById(99));
  for (size_t rank = 6; rank > 0; --rank) EXPECT_EQ(heap.Pop()->Index, rank);
  EXPECT_FALSE(heap.Pop());
  EXPECT_EQ(left, (std::vector{11, 12, 0, 1, 2, 3, 4, 10}));
}

TEST(List, PositionsCountFromEitherEnd) {
  LIST::clsList<char> list{'a', 'b', 'c'};
  // The new element ends up second from the end, giving a, b, x, c.
  LIST::Insert(list, -2, 'x');
  EXPECT_EQ(LIST::Remove(list, -1), 'c');
  EXPECT_EQ(list, (std::deque{'a', 'b', 'x'}));
  EXPECT_EQ(LIST::GetElementByIndex(list, 4), nullptr);
  EXPECT_THROW(LIST::Insert(list, 5, 'y'), Error);

  std::string seen;
  // The list shrinks under the loop: after "a" it is a, b, and after "b" only a, so the walk ends.
  // ForEach has to look at the present size at each step. Returning false lets it go on.
  LIST::ForEach(list, [&](size_t, char element) {
    seen += element;
    list.pop_back();
    return false;
  });
  EXPECT_EQ(seen, "ab");
}

// The daily tasks' levels: an exchange sort leaves the last two of level 101 the other way round.
TEST(SortByValue, ExchangesEachPlaceWithEveryLaterOne) {
  const std::map<int, int> levels{{1, 1},  {2, 7},    {3, 10}, {4, 1},    {5, 1},  {6, 15}, {7, 25},
                                  {8, 30}, {9, 20},   {10, 1}, {11, 101}, {12, 1}, {13, 1}, {14, 1},
                                  {15, 1}, {16, 101}, {17, 1}, {18, 35},  {19, 28}};
  // A stable sort would end in 11, 16, so swapping the algorithm for a library one changes the
  // result.
  EXPECT_EQ(sort_by_value(levels), (std::vector{1, 4, 5, 10, 12, 13, 14, 15, 17, 2, 3, 6, 9, 7, 19, 8, 18, 16, 11}));
  // The comparison says when an earlier value must give way to a later one, so less puts the
  // largest first: 3, 2, 1.
  EXPECT_EQ(sort_by_value(std::map<char, int>{{'a', 1}, {'b', 3}, {'c', 2}}, std::less<>()),
            (std::vector{'b', 'c', 'a'}));
  EXPECT_TRUE(sort_by_value(std::map<int, int>()).empty());
}

TEST(StateMachine, GuardsEventlessStepsAndSelfTransitions) {
  struct Event {
    std::string Name;
  };
  using Machine = STATE_MACHINE::clsStateMachine<Event>;
  std::string log;
  // The word is copied because the returned lambda outlives the call, while the log is shared by
  // reference. Taking any arguments lets one helper serve as action and as enter or leave hook.
  const auto note = [&](std::string word) { return [&log, word](auto&&...) { log += word + " "; }; };
  const auto idle = Machine::CreateState("Idle", note("+idle"), note("-idle"));
  const auto busy = Machine::CreateState("Busy", note("+busy"), note("-busy"));

  Machine machine;
  // Its guard refuses, so its action must not run and the next transition for the same event gets
  // its turn.
  machine.AddTransition({idle, "Recv", busy, note("barred"), [](auto&&...) { return false; }});
  machine.AddTransition({idle, "Recv", busy, note("recv")});
  // An empty event name needs no event: the step is taken as soon as Busy has been entered, within
  // the same ProcessEvent.
  machine.AddTransition({busy, "", idle, note("done")});
  machine.AddTransition({idle, "Tick", idle, note("tick")});
  machine.SetInitialState("Idle");
  for (const char* name : {"Recv", "Tick", "Unknown"}) machine.ProcessEvent({name});
  // The tick stands alone: a transition from a state to itself runs its action without leaving or
  // entering. The unknown event adds nothing.
  EXPECT_EQ(log, "+idle -idle recv +busy -busy done +idle tick ");

  // An eventless step from Idle to Idle could be taken forever, so the machine must throw instead
  // of hanging.
  machine.AddTransition({idle, "", idle});
  EXPECT_THROW(machine.ProcessEvent({"Tick"}), Error);
}

}  // namespace
}  // namespace tormelix
