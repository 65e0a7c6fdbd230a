// Server module LOST_RUINS. One run a day: a map of routes between the ruins, an event hidden in every ruin but the
// start, a step limit and a credit. The player's record says what the player knows; the ledger keeps the rest.
#include "content/messages/lost_ruins.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>

#include "content/rules/open_levels.h"
#include "content/tables/lost_ruins_table.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using namespace msg::lost_ruins;

constexpr int kNeighbours = 3;        // The nearest ruins that each ruin is joined to.
constexpr double kClearance = 110;    // How near a route may pass another ruin, which would hide where it goes.
constexpr int kGasPerCredit = 100;    // What the credit of an ended run earns.
constexpr int kGasLostPerRank = 500;  // What a lost battle costs.
constexpr int kWinItem = 1002;        // Experience, one a rank.
// These names are compared with the table's `EventType`. `executeEvent` takes these four types in
// two calls, a start and a finish, and any other type in one.
constexpr std::string_view kBattle = "EventBattle", kStep = "EventModifyStep", kEnergy = "EventModifyEnergy",
                           kQuiz = "EventRadio";

constexpr std::string_view kNoRunTip = "还没有开始今天的探索";
constexpr std::string_view kEndedTip = "今天的探索已经结束，明天再来吧";

// An event waiting in a ruin, as it was dealt.
struct HiddenEvent {
  int EventId = 0;
  int Rank = 0;   // Of a battle.
  // Stays zero for other events, and `walkToNextRuins` goes by that when it decides whether to
  // show an NPC and a rank.
  int NpcId = 0;  // Of a battle.
  TORMELIX_FIELDS(EventId, Rank, NpcId)
};

// Handlers load a copy of the ledger, so a change to it lasts only once `Keep` has been called.
// The map holds routes that the player has not opened yet, which is why it stays out of
// `LostRuinsData`.
struct LostRuinsLedger {
  static constexpr std::string_view kName = "lost_ruins";
  std::map<int, std::set<int>> routes;  // Every route of the map, both ways.
  std::map<int, HiddenEvent> events;    // By ruin.
  bool ended = false;
  TORMELIX_FIELDS(routes, events, ended)
};

const LostRuinsTable& table(const Context& context) { return context.tables.Get<LostRuinsTable>(); }

double distance(const LostRuinsRuinsRow& one, const LostRuinsRuinsRow& other) {
  return std::hypot(one.PosX - other.PosX, one.PosY - other.PosY);
}

// Whether the way from one ruin to another passes over a third.
bool isBlocked(const Sheet<int, LostRuinsRuinsRow>& ruins, int from, int to) {
  const LostRuinsRuinsRow &start = ruins.At(from), &end = ruins.At(to);
  const double dx = end.PosX - start.PosX, dy = end.PosY - start.PosY;
  // The square of the length, as the projection below needs it.
  const double length = dx * dx + dy * dy;
  for (const auto& [ruinsId, ruin] : ruins) {
    // Both ends lie on the route and would block it themselves. Two ruins on the same spot give a
    // length of 0, which must not reach the division.
    if (ruinsId == from || ruinsId == to || length == 0) continue;
    // How far along the route its nearest point to the ruin lies, from 0 at the start to 1 at the
    // end. For a route from (0, 0) to (400, 0) and a ruin at (200, 100), it is 80000 / 160000 =
    // 0.5. The nearest point is then (200, 0), 100 away, which is under 110 and blocks the route.
    // The clamp keeps a ruin beyond an end measured from that end.
    const double along = std::clamp(((ruin.PosX - start.PosX) * dx + (ruin.PosY - start.PosY) * dy) / length, 0.0, 1.0);
    if (std::hypot(start.PosX + along * dx - ruin.PosX, start.PosY + along * dy - ruin.PosY) < kClearance) return true;
  }
  return false;
}

// Both directions are stored because the searches and the handlers look routes up by the ruin they
// leave. Joining the same pair twice changes nothing.
void join(std::map<int, std::set<int>>& routes, int one, int other) {
  routes[one].insert(other);
  routes[other].insert(one);
}

// A breadth-first search, so the first visit to a ruin has the fewest steps. The start is in the
// result even if it has no routes, and a ruin that is missing from the result cannot be reached.
std::map<int, int> stepsFrom(const std::map<int, std::set<int>>& routes, int start) {
  std::map<int, int> steps{{start, 0}};
  std::queue<int> next({start});
  while (!next.empty()) {
    const int ruin = next.front();
    next.pop();
    if (!routes.contains(ruin)) continue;
    for (const int neighbour : routes.at(ruin)) {
      if (steps.emplace(neighbour, steps[ruin] + 1).second) next.push(neighbour);
    }
  }
  return steps;
}

// Joins each ruin to its nearest few that no other ruin stands in the way of, then every part that stays apart to the
// nearest ruin of the rest, so that each ruin can be reached from the start. The draw only breaks ties between equal
// distances.
std::map<int, std::set<int>> dealRoutes(const LostRuinsTable& lostRuins, int startId) {
  std::map<int, std::set<int>> routes;
  const auto& ruins = lostRuins.Ruins;
  for (const auto& [ruinsId, ruin] : ruins) {
    std::vector<std::pair<double, int>> nearest;
    for (const auto& [otherId, other] : ruins) {
      if (otherId != ruinsId && !isBlocked(ruins, ruinsId, otherId))
        nearest.emplace_back(distance(ruin, other), otherId);
    }
    // Pairs sort by distance and then by id, so of two equally near ruins the one with the lower
    // id comes first.
    std::ranges::sort(nearest);
    // The limit counts the ruins that this one picks. It can end up with more routes, since others
    // may pick it too, or with fewer picks if the rest are blocked.
    for (size_t index = 0; index < nearest.size() && index < kNeighbours; ++index) {
      join(routes, ruinsId, nearest[index].second);
    }
  }
  // Each pass joins one unreached ruin to the reached part, and with it whatever hangs on that
  // ruin, so the loop ends once no ruin is left outside.
  for (;;) {
    const std::map<int, int> reached = stepsFrom(routes, startId);
    if (reached.size() >= ruins.size()) break;
    std::tuple<double, int, int> best{INFINITY, 0, 0};
    for (const auto& [inside, _] : reached) {
      for (const auto& [outside, ruin] : ruins) {
        // Blocked ways count here as well, because a part whose every way out is blocked must
        // still be joined. The tuple compares by distance first, then by the two ids.
        if (!reached.contains(outside)) best = std::min(best, {distance(ruins.At(inside), ruin), inside, outside});
      }
    }
    join(routes, std::get<1>(best), std::get<2>(best));
  }
  return routes;
}

int drawEventId(const LostRuinsTable& lostRuins, Random& random) {
  int total = 0;
  for (const auto& [eventId, event] : lostRuins.Event) total += std::max(event.TriggerRate, 0);
  Require(total > 0, "没有可以发生的事件");
  // A weighted draw. With rates 20, 0 and 30 the total is 50; a draw of 35 falls to 15, stays at
  // 15 and then drops to -15, which picks the third event. A rate of zero or less is never picked,
  // and it must count as 0 both here and in the total.
  int draw = random.Between(1, total);
  for (const auto& [eventId, event] : lostRuins.Event) {
    draw -= std::max(event.TriggerRate, 0);
    if (draw <= 0) return eventId;
  }
  return lostRuins.Event.rbegin()->first;
}

// A level in the rank's band around the player's.
int npcOf(const LostRuinsTable& lostRuins, const LostRuinsEventRow& event, int rank, int level, Random& random) {
  const LevelOffsets offsets = BattleLevelOffsets(event, rank);
  return NpcOfLevel(lostRuins, level + random.Between(offsets.low, offsets.high));
}

HiddenEvent dealEvent(const Context& context, Random& random, int eventId, std::optional<int> rank, int level) {
  const LostRuinsTable& lostRuins = table(context);
  const LostRuinsEventRow& row = lostRuins.Event.At(eventId);
  HiddenEvent event{.EventId = eventId};
  if (row.EventType == kBattle) {
    // `value_or` evaluates its argument even when a rank is given, so a number is drawn from
    // `random` either way. Skipping that draw would shift the later ones and change the events
    // dealt after it.
    event.Rank = rank.value_or(random.Between(1, 3));
    event.NpcId = npcOf(lostRuins, row, event.Rank, level, random);
  }
  return event;
}

// Returns the first match in the table's order, and fails if the table has no event of the type.
int eventOfType(const LostRuinsTable& lostRuins, std::string_view type) {
  for (const auto& [eventId, event] : lostRuins.Event) {
    if (event.EventType == type) return eventId;
  }
  Fail(fmt::format("no event of type {}", type));
}

// The reference points into the player's save, so what handlers change through it needs no
// separate store, unlike the ledger.
LostRuinsData& runOf(Context& context) {
  Require(context.save.LostRuinsData.has_value(), kNoRunTip);
  return *context.save.LostRuinsData;
}

// `SyncTime` is set when a run is dealt, so this asks whether the run was dealt today. A run
// without the time does not count as today's.
bool isToday(const Context& context, const LostRuinsData& run) {
  return run.SyncTime && *run.SyncTime >= context.clock.DayBegin(context.now);
}

bool isEventOpen(const LostRuinsData& run) {
  // A missing status counts as finished. The comparison relies on the finished status having a
  // higher value than the triggered and started ones.
  return run.EventData && run.EventData->EventStatus.value_or(STATUS_EVENT_FINISH) < STATUS_EVENT_FINISH;
}

RequestLostRuinsData::Reply requestLostRuinsData(const RequestLostRuinsData& request, Context& context) {
  // Today's run is answered as it stands, whatever mode the request names, so the mode cannot be
  // changed nor an ended run started again that day.
  if (context.save.LostRuinsData && isToday(context, *context.save.LostRuinsData)) {
    return {*context.save.LostRuinsData};
  }
  Require(OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kLostRuins, context.save.Level), "等级尚未达到要求！");
  const LostRuinsTable& lostRuins = table(context);
  const LostRuinsModeRow* mode = lostRuins.Mode.Find(request.modeType);
  Require(mode, "没有这个挑战模式");
  const int startId = lostRuins.Config.StartRuins.Value.front();
  const int64_t today = context.clock.DayBegin(context.now);
  // The same day and mode deal the same map.
  Random random(static_cast<uint64_t>(today) * 4 + static_cast<uint64_t>(request.modeType));

  LostRuinsLedger ledger{.routes = dealRoutes(lostRuins, startId)};
  const int level = context.save.Level + mode->LevelOffset;
  // One `Random` serves all the ruins in turn, so the order of this loop is part of what makes the
  // map repeatable.
  for (const auto& [ruinsId, _] : lostRuins.Ruins) {
    if (ruinsId == startId) continue;
    // The destination gets a battle of rank 3; other ruins get an event drawn by weight, and a
    // battle there draws its own rank.
    ledger.events[ruinsId] = ruinsId == mode->DestId
                                 ? dealEvent(context, random, eventOfType(lostRuins, kBattle), 3, level)
                                 : dealEvent(context, random, drawEventId(lostRuins, random), std::nullopt, level);
  }
  context.Keep(ledger);

  LostRuinsData run{.CurId = startId,
                    .StartId = startId,
                    .DestId = mode->DestId,
                    .ModeType = request.modeType,
                    .StepCntLimit = lostRuins.Config.StepCntLimit.Value,
                    .SyncTime = context.now};
  // This mark belongs to the ruin where the player stands; `walkToNextRuins` moves it along.
  // `RouteMap` starts empty, so routes must be opened before the first step.
  run.TraceMap[startId] = TRACE_TYPE_INEXPLORE;
  context.save.LostRuinsData = run;
  return {run};
}

// Ends the run: its credit earns gas.
void endRun(Context& context, LostRuinsLedger& ledger, const LostRuinsData& run) {
  // Sets the flag on the caller's copy of the ledger, so the caller must `Keep` it afterwards. A
  // credit of 45 earns 4500 gas.
  ledger.ended = true;
  Grant(context, {.resource = {{mRESOURCE_TYPE_GAS, static_cast<int64_t>(run.Credit) * kGasPerCredit}}});
}

void requireOngoing(const LostRuinsLedger& ledger) { Require(!ledger.ended, kEndedTip); }

WalkToNextRuins::Reply walkToNextRuins(const WalkToNextRuins& request, Context& context) {
  LostRuinsData& run = runOf(context);
  LostRuinsLedger ledger = context.Load<LostRuinsLedger>();
  requireOngoing(ledger);
  Require(!isEventOpen(run), "先完成这里的事件吧");
  Require(run.StepCnt < run.StepCntLimit, "步数已经用完了");
  // Looked up with `find` and `contains`, so that asking for an unopened route adds no entry to
  // the player's record.
  const auto routes = run.RouteMap.find(run.CurId);
  const int flag = routes == run.RouteMap.end() || !routes->second.contains(request.ruinsId)
                       ? FLAG_NOT_CONNECT
                       : routes->second.at(request.ruinsId);
  Require(flag == FLAG_CONNECTED || flag == FLAG_CONNECT_USED, "这条路还没有打通");

  const int from = run.CurId, to = request.ruinsId;
  run.StepCnt += 1;
  // Marked in both directions, so the player can walk straight back without opening the ways of
  // the new ruin. Walking back costs a step too.
  run.RouteMap[from][to] = FLAG_CONNECT_USED;
  run.RouteMap[to][from] = FLAG_CONNECT_USED;
  run.TraceMap[from] = TRACE_TYPE_EXPLORED;
  run.TraceMap[to] = TRACE_TYPE_INEXPLORE;
  run.CurId = to;
  run.PlayLogList.push_back(to);
  // Drops the finished event of the ruin just left; otherwise the reply would show it in the new
  // one.
  run.EventData.reset();
  // An entry in `StatusMap` means that the ruin's event has been met in this run, so a second
  // visit brings none. The start has no hidden event at all.
  if (const auto hidden = ledger.events.find(to); hidden != ledger.events.end() && !run.StatusMap.contains(to)) {
    const HiddenEvent& event = hidden->second;
    const LostRuinsEventRow& row = table(context).Event.At(event.EventId);
    // The credit here counts no right answers yet; `finishEvent` works it out again from the
    // result.
    run.EventData = LostRuinsEventData{.EventId = event.EventId,
                                       .EventStatus = STATUS_EVENT_TRIGGER,
                                       .BaseCredit = EventCredit(row.BaseCredit, event.Rank, 0),
                                       .ExtCredit = 0};
    if (event.NpcId) {
      run.EventData->NpcId = event.NpcId;
      run.EventData->Rank = event.Rank;
    }
    run.StatusMap[to] = STATUS_EVENT_TRIGGER;
  } else if (run.StepCnt >= run.StepCntLimit) {
    // The last step ends the run here only when no event waits in the ruin. If one does,
    // `executeEvent` ends the run after it, so the player still gets its credit.
    endRun(context, ledger, run);
  }
  context.Keep(ledger);

  WalkToNextRuins::Reply reply;
  reply.ok = true;
  reply.StepCnt = run.StepCnt;
  reply.CurId = run.CurId;
  reply.TraceMap = {{from, run.TraceMap[from]}, {to, run.TraceMap[to]}};
  reply.RouteMap = RuinsRouteMap{{from, {{to, FLAG_CONNECT_USED}}}, {to, {{from, FLAG_CONNECT_USED}}}};
  reply.EventData = run.EventData;
  return reply;
}

OpenNextRuinsWay::Reply openNextRuinsWay(const OpenNextRuinsWay&, Context& context) {
  LostRuinsData& run = runOf(context);
  LostRuinsLedger ledger = context.Load<LostRuinsLedger>();
  requireOngoing(ledger);
  Require(!isEventOpen(run), "先完成这里的事件吧");
  OpenNextRuinsWay::Reply reply;
  reply.ok = true;
  reply.TraceMap.emplace();
  auto& opened = reply.RouteMap.emplace()[run.CurId];
  // Copies the current ruin's routes from the ledger into the player's record, at no cost in
  // steps. Only the direction away from this ruin is opened.
  for (const int next : ledger.routes[run.CurId]) {
    int& flag = run.RouteMap[run.CurId][next];
    // A route already walked keeps its used flag, so opening the ways again does no harm.
    if (flag == FLAG_NOT_CONNECT) flag = FLAG_CONNECTED;
    opened[next] = flag;
    // Ruins already seen or explored keep their mark.
    if (run.TraceMap[next] == TRACE_TYPE_UNKNOWN) run.TraceMap[next] = TRACE_TYPE_UNEXPLORE;
    (*reply.TraceMap)[next] = run.TraceMap[next];
  }
  return reply;
}

// The right answers among the first few questions given.
int rightAnswers(const LostRuinsTable& lostRuins, const std::map<int, int>& answers) {
  int right = 0, asked = 0;
  // The map is ordered by question id, so the questions that count are those with the lowest ids,
  // whatever order they were answered in.
  for (const auto& [questionId, option] : answers) {
    const LostRuinsQuestionRow* question = lostRuins.RadioBlank.Find(questionId);
    // An unknown question id is passed over without using up one of the places.
    if (!question || asked == kQuizQuestions) continue;
    ++asked;
    right += question->Answer == option;
  }
  return right;
}

int drawParam(const std::optional<EventParam>& param, Random& random) {
  if (!param) return 0;
  // The cast drops the fraction toward zero, so 2.7 gives 2 and -1.5 gives -1. A missing
  // parameter, or a range without exactly two bounds, gives 0.
  if (const auto* number = std::get_if<double>(&*param)) return static_cast<int>(*number);
  if (const auto* range = std::get_if<RandomRange>(&*param); range && range->Random.size() == 2) {
    return random.Between(range->Random[0], range->Random[1]);
  }
  return 0;
}

void startEvent(Context& context, LostRuinsData& run, const LostRuinsEventRow& row, LostRuinsEventData& retData) {
  LostRuinsEventData& event = *run.EventData;
  // The first of two calls. A step or energy change is drawn now and stored in the run, so that
  // the player sees the amount and `finishEvent` applies that same amount instead of drawing
  // again.
  event.EventStatus = STATUS_EVENT_START;
  if (row.EventType == kStep) {
    event.DiffStep = drawParam(row.FuncA, context.random);
    retData.DiffStep = event.DiffStep;
  } else if (row.EventType == kEnergy) {
    event.DiffEnergy = drawParam(row.FuncA, context.random);
    retData.DiffEnergy = event.DiffEnergy;
  }
}

void finishEvent(Context& context, LostRuinsData& run, const LostRuinsEventRow& row, const ExecuteEvent& request,
                 LostRuinsEventData& retData) {
  LostRuinsEventData& event = *run.EventData;
  const int rank = event.Rank.value_or(0);
  const int right = row.EventType == kQuiz ? rightAnswers(table(context), request.answers) : 0;
  int base = EventCredit(row.BaseCredit, rank, right);
  int ext = EventCredit(row.ExtCredit, rank, right);
  if (row.EventType == kBattle) {
    // A request that leaves out the result counts as a lost battle.
    event.Win = request.win.value_or(false);
    if (*event.Win) {
      Grant(context, {.item = {{kWinItem, rank}}});
    } else {
      base = ext = 0;
      // Halves the credit gathered so far, rounding down: 45 becomes 22. It must come before the
      // sum below, to which a lost battle adds 0.
      run.Credit /= 2;
      const int64_t gas = context.save.AmountOf(mRESOURCE_TYPE_GAS);
      // The loss stops at what the player has: with 800 gas, a lost battle of rank 3 asks for 1500
      // and takes 800.
      context.save.ResourceMap[mRESOURCE_TYPE_GAS] = gas - std::min<int64_t>(gas, kGasLostPerRank * rank);
    }
    retData.Win = event.Win;
  } else if (row.EventType == kStep) {
    // A negative draw shortens the run. `executeEvent` compares the steps with this new limit.
    run.StepCntLimit += event.DiffStep.value_or(0);
  } else if (row.EventType == kEnergy) {
    // Energy does not fall below zero, however large the loss.
    context.save.Energy = std::max(0, context.save.Energy + event.DiffEnergy.value_or(0));
  }
  run.Credit += base + ext;
  event.BaseCredit = base;
  event.ExtCredit = ext;
  event.EventStatus = STATUS_EVENT_FINISH;
  run.StatusMap[run.CurId] = STATUS_EVENT_FINISH;
  run.PlayCnt += 1;
  retData.BaseCredit = base;
  retData.ExtCredit = ext;
}

ExecuteEvent::Reply executeEvent(const ExecuteEvent& request, Context& context) {
  LostRuinsData& run = runOf(context);
  LostRuinsLedger ledger = context.Load<LostRuinsLedger>();
  requireOngoing(ledger);
  Require(isEventOpen(run), "这里没有进行中的事件");
  const LostRuinsEventRow* row = table(context).Event.Find(run.EventData->EventId.value_or(0));
  Require(row, "没有这个事件");

  const bool twoStages =
      row->EventType == kBattle || row->EventType == kStep || row->EventType == kEnergy || row->EventType == kQuiz;
  LostRuinsEventData retData;
  // Any other state goes on to the finish: an event already started, or one of a single stage. The
  // status can be read directly because `isEventOpen` has made sure that it is set.
  if (*run.EventData->EventStatus == STATUS_EVENT_TRIGGER && twoStages) {
    startEvent(context, run, *row, retData);
  } else {
    finishEvent(context, run, *row, request, retData);
    // The battle at the destination ends the run whether it is won or lost.
    const bool wasDestination = run.CurId == run.DestId && row->EventType == kBattle;
    // Checked after the event has taken effect, so an event can save the run: at step 20 of 20, a
    // gain of 3 makes the limit 23 and the player walks on.
    if (wasDestination || run.StepCnt >= run.StepCntLimit) endRun(context, ledger, run);
  }
  retData.EventStatus = run.EventData->EventStatus;
  // Stores the ended flag too, if `endRun` has just set it.
  context.Keep(ledger);

  ExecuteEvent::Reply reply;
  reply.Credit = run.Credit;
  reply.StepCnt = run.StepCnt;
  reply.StepCntLimit = run.StepCntLimit;
  reply.RetData = retData;
  return reply;
}

}  // namespace

void AddLostRuinsHandlers(Handlers& handlers) {
  handlers.Add(requestLostRuinsData);
  handlers.Add(walkToNextRuins);
  handlers.Add(openNextRuinsWay);
  handlers.Add(executeEvent);
}

}  // namespace tormelix::server
