/*
 * Rolls rewards in two stages over the rows of the table: a reward picks events that still have
 * uses left for the player, then each picked event rolls its items and counts one use. The objects
 * live in three maps in the module state, and rewards reach events through them by key. Counters
 * live in the event objects, so a rebuild after a table reload starts them at zero. SystemStartup
 * has to run before the first roll, since Init only loads the table and registers the reload hook.
 */
#include "core/reward_roll.h"

#include <fmt/format.h>

#include "content/formula/evaluator.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "core/random.h"
#include "core/time.h"
#include "core/timer.h"

namespace tormelix::REWARD_ROLL {
namespace {

struct State {
  ObjMaps maps;
};

State& state() { return ModuleState<State>(); }

const RewardRollTable& table() { return GImport<RewardRollTable>(); }

Datum run(const Formula& formula, std::span<Datum> locals = {}) {
  return ModuleState<Evaluator>().Run(formula, locals);
}

// Anything but a text becomes an empty string, so a schedule with an unusable TYPE matches no
// branch, and an unusable operation name ends in the warning when its timer fires.
std::string text(const Datum& datum) {
  const std::string* value = datum.IfText();
  return value ? *value : std::string();
}

double number(const Datum& datum) {
  const double* value = datum.IfNumber();
  Assert(value != nullptr, fmt::format("a reset schedule needs a number where it has {}", datum.ToString()));
  return *value;
}

// The entries of a list in a reset schedule, each a record of positional values.
std::vector<const FormulaRecord*> entries(const Datum& list) {
  // A value that is no list gives no entries, and an element that is no record is skipped. The
  // pointers are borrowed from the list, so its record must outlive them.
  std::vector<const FormulaRecord*> found;
  if (const SharedRecord* record = list.IfRecord()) {
    for (const Datum& entry : (*record)->Positional()) {
      if (const SharedRecord* fields = entry.IfRecord()) found.push_back(fields->get());
    }
  }
  return found;
}

// RandomReal stays below 1, so a chance of 0 never passes and a chance of 1 always does.
bool drawn(double chance) { return RandomReal() < chance; }

}  // namespace

bool clsItem::IsReplace() const {
  const auto& rule = GetItemInfo().TransRule;
  if (!rule || !rule->Condition) return false;
  Datum owned;  // The flag that would say whether the player has the item already.
  return run(rule->Condition, std::span(&owned, 1)).Holds();
}

// Taking the value of an absent rule throws std::bad_optional_access, here and in
// GetReplaceAnnounce.
std::vector<int> clsItem::GetReplaceItems() const { return GetItemInfo().TransRule.value().ReplaceType; }

std::string clsItem::GetReplaceAnnounce() const { return GetItemInfo().TransRule.value().Announce.value_or(""); }

const RewardRollItemRow& clsItem::GetItemInfo() const { return table().Items.At(itemId_); }

void clsEvent::Init() {
  clsObject::Init();
  ResetEventCtrl();
  setEventRePeriod();
}

const RewardRollEventRow& clsEvent::row() const { return table().Events.At(eventId_); }

// An event without limits is open to everybody. With both limits, both counters must have room: a
// player at 1 of 3 is still refused once the global counter stands at 5 of 5. A total of 0 is
// closed from the start.
bool clsEvent::IsEventEnough(PlayerId player) {
  if (!eventCtrl_) return true;
  const auto open = [](const std::optional<EventCounter>& counter) {
    return !counter || counter->EventCost < counter->EventTotal;
  };
  if (!eventCtrl_->Players) return open(eventCtrl_->Global);
  // The lookup with at() below would throw for a player without a counter.
  AddEventCtrlPlayer(player);
  return open(eventCtrl_->Players->at(player)) && open(eventCtrl_->Global);
}

// A counter stops at its total. A player who was never tested has no counter, and only the global
// use is then counted.
void clsEvent::AdjustEventCtrl(PlayerId player) {
  if (!eventCtrl_) return;
  const auto count = [](EventCounter& counter) {
    if (counter.EventCost < counter.EventTotal) ++counter.EventCost;
  };
  if (eventCtrl_->Global) count(*eventCtrl_->Global);
  if (eventCtrl_->Players) {
    if (const auto counter = eventCtrl_->Players->find(player); counter != eventCtrl_->Players->end()) {
      count(counter->second);
    }
  }
}

void clsEvent::ResetEventCtrl() {
  const RewardRollEventRow& event = row();
  if (!event.GlobalLimit && !event.PersonalLimit) return;
  // The control must exist before the two resets, which do nothing without it. For an event
  // without limits it stays absent, so a scheduled reset has no effect there either.
  eventCtrl_.emplace();
  ResetGlobal();
  ResetPersonal();
}

void clsEvent::ResetGlobal() {
  if (!eventCtrl_) return;
  const std::optional<int> limit = row().GlobalLimit;
  eventCtrl_->Global = limit ? std::optional(EventCounter{.EventTotal = *limit}) : std::nullopt;
}

void clsEvent::ResetPersonal() {
  if (!eventCtrl_) return;
  // Forgets the players instead of zeroing them; each gets a new counter at the next test.
  eventCtrl_->Players = row().PersonalLimit ? std::optional(std::map<PlayerId, EventCounter>()) : std::nullopt;
}

void clsEvent::AddEventCtrlPlayer(PlayerId player) {
  if (!eventCtrl_ || !eventCtrl_->Players) return;
  // An existing counter is left as it is, so testing a player again does not give uses back.
  eventCtrl_->Players->try_emplace(player, EventCounter{.EventTotal = row().PersonalLimit.value_or(0)});
}

bool clsEvent::runOperation(const std::string& name) {
  if (name == "ResetPersonal") {
    ResetPersonal();
  } else if (name == "ResetGlobal") {
    ResetGlobal();
  } else {
    return false;
  }
  return true;
}

// Reads a schedule in one of two shapes. ONTIME has entries of start date, period and operation
// name under "ontimes"; INTERVAL has entries of seconds and operation name under "interval". One
// event can have several entries, each with its own timer.
void clsEvent::setEventRePeriod() {
  const RewardRollEventRow& event = row();
  if (!event.EventRePeriod) return;
  const Datum schedule = run(event.EventRePeriod);
  const SharedRecord* record = schedule.IfRecord();
  if (!record) return;
  const std::string type = text((*record)->Get("TYPE"));
  // The operation is looked up by its name each time, so a reload of the rules is seen by running timers.
  const auto operation = [this](std::string name) {
    return [this, name = std::move(name)] {
      if (!runOperation(name)) GPWarn(fmt::format("reward roll: event {} has no operation {}", eventId_, name));
    };
  };
  if (type == "ONTIME") {
    for (const FormulaRecord* entry : entries((*record)->Get("ontimes"))) {
      const int64_t start = TIME::sDate2Sec(text(entry->At(1)));
      // The period is cut to a whole number, so 90.5 becomes 90, while an interval keeps its
      // fraction.
      const auto period = static_cast<int64_t>(number(entry->At(2)));
      TIMER::ObjOnTimeCallFre(this, start, period, operation(text(entry->At(3))));
    }
  } else if (type == "INTERVAL") {
    for (const FormulaRecord* entry : entries((*record)->Get("interval"))) {
      TIMER::ObjCallFre(this, number(entry->At(1)), operation(text(entry->At(2))));
    }
  }
}

EventSet clsEvent::GetEvent() const {
  EventSet result;
  for (const int item : getItemIds()) result.Items[item] = item;
  return result;
}

std::vector<int> clsEvent::getItemIds() const {
  if (row().RateType == RollRateType::GLOBAL) return {getGlobalItem()};
  return getIndependentItems();
}

// Exactly one item, by weight: with weights 30 and 70 and a roll of 45, the first sum of 30 is
// passed over and the second, 100, picks the second item. Weights that add up to 0 pick nothing
// and end in Fail.
int clsEvent::getGlobalItem() const { return RollKey(row().ItemCom); }

// Each item has its own draw, so the result can be empty or hold every item, and the chances need
// not add up to 1.
std::vector<int> clsEvent::getIndependentItems() const {
  std::vector<int> items;
  for (const auto& [item, chance] : row().ItemCom) {
    if (drawn(chance)) items.push_back(item);
  }
  return items;
}

const RewardRollPrimaryRow& clsReward::row() const { return table().Primary.At(rewardId_); }

RewardSet clsReward::GetReward(PlayerId player) {
  RewardSet result;
  // The events are all picked before the first use is counted, so the counts made here affect only
  // later rolls.
  for (const int eventKey : getEventIds(player)) {
    clsEvent* event = REWARD_ROLL::GetEvent(eventKey);
    result.Events[eventKey] = event->GetEvent();
    // Counted even when the item roll gave nothing.
    event->AdjustEventCtrl(player);
  }
  return result;
}

std::vector<int> clsReward::getEventIds(PlayerId player) {
  if (row().RateType == RollRateType::GLOBAL) {
    const std::optional<int> event = getGlobalEvent(player);
    return event ? std::vector{*event} : std::vector<int>{};
  }
  return getIndependentEvents(player);
}

std::optional<int> clsReward::getGlobalEvent(PlayerId player) {
  // Every event is tested, and so its player registered, before the draw; the closed ones drop out.
  std::map<int, double> admitted;
  for (const auto& [eventKey, weight] : row().EventCom) {
    if (REWARD_ROLL::GetEvent(eventKey)->IsEventEnough(player)) admitted.emplace(eventKey, weight);
  }
  // With every event closed there is nothing to pick, and the reward gives nothing.
  if (admitted.empty()) return std::nullopt;
  // The weights of the closed events are shared out among the rest. With 50, 30 and 20 and the
  // first closed, the total is 50, and the second comes up in 60 percent of the draws.
  return RollKey(admitted);
}

std::vector<int> clsReward::getIndependentEvents(PlayerId player) {
  std::vector<int> events;
  for (const auto& [eventKey, chance] : row().EventCom) {
    // The draw comes first, so a player who misses it is not registered with the event, unlike in
    // a global pick.
    if (drawn(chance) && REWARD_ROLL::GetEvent(eventKey)->IsEventEnough(player)) events.push_back(eventKey);
  }
  return events;
}

void Init() {
  table();
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "RewardAutocodeUpdated", [](std::string_view path) {
    // The hook hears of other modules too; only the reward table's own path leads to a rebuild.
    if (path != RewardRollTable::kPath) return;
    // The new objects are made first, so that no roll between the two finds the maps empty.
    ObjMaps old = std::exchange(state().maps, createObjMap());
    objMapRelease(old.RewardMap);
    objMapRelease(old.EventMap);
    objMapRelease(old.ItemMap);
  });
}

void SystemStartup() { state().maps = createObjMap(); }

ObjMaps createObjMap() {
  ObjMaps maps;
  for (const auto& [key, row] : table().Primary) maps.RewardMap[key] = New<clsReward>({.RewardId = key});
  for (const auto& [key, row] : table().Events) maps.EventMap[key] = New<clsEvent>({.EventId = key});
  for (const auto& [key, row] : table().Items) maps.ItemMap[key] = New<clsItem>({.ItemId = key});
  return maps;
}

// An unknown reward is an error here, while GetEvent and GetItem answer null for an unknown key.
RewardSet GetReward(int rewardKey, PlayerId player) {
  const auto reward = state().maps.RewardMap.find(rewardKey);
  if (reward == state().maps.RewardMap.end()) Fail(fmt::format("{}is not exists", rewardKey));
  return reward->second->GetReward(player);
}

// The map keeps ownership, and a table reload replaces the object, so look it up again rather than
// storing the pointer.
clsEvent* GetEvent(int eventKey) {
  const auto event = state().maps.EventMap.find(eventKey);
  return event == state().maps.EventMap.end() ? nullptr : event->second.get();
}

clsItem* GetItem(int itemKey) {
  const auto item = state().maps.ItemMap.find(itemKey);
  return item == state().maps.ItemMap.end() ? nullptr : item->second.get();
}

// For event 3 with item 7 the lines are "Events:", "  3:", "    Items:" and "      7:7".
std::vector<std::string> DoPrint(const RewardSet& result) {
  std::vector<std::string> lines{"Events:"};
  for (const auto& [eventKey, event] : result.Events) {
    lines.push_back(fmt::format("  {}:", eventKey));
    lines.push_back("    Items:");
    for (const auto& [itemKey, item] : event.Items) lines.push_back(fmt::format("      {}:{}", itemKey, item));
  }
  return lines;
}

// These are real rolls that use up limits, so later rounds may find events closed that earlier
// rounds picked.
void DoTest(int rewardKey, PlayerId player, int times) {
  for (int round = 1; round <= times; ++round) {
    GPrint(fmt::format("the round of {}", round));
    for (const std::string& line : DoPrint(GetReward(rewardKey, player))) GPrint(line);
  }
}

void Test() {
  const auto batch = [] {
    GPrint("全局概率测试：");
    DoTest(1, 1, 10);
    GPrint("独立概率测试：");
    DoTest(2, 2, 10);
  };
  batch();
  // The second batch meets the counters that the first one left, except where a schedule has reset
  // them in between.
  TIMER::CallOnce(6, batch);
}

}  // namespace tormelix::REWARD_ROLL
