/*
 * Changes to the run record mostly come in as replies: a request goes out, and its handler puts
 * the reply through the checks for unknown ruins before writing it to the record behind `data_`.
 * Credit and steps are announced as they are written, while position, traces and routes change
 * silently, and the walk and way handlers dispatch their own event once the record is up to date.
 * Handlers hold a `Ref` to the model and test `IsReleased`, since a reply can come after the mode
 * has closed.
 */
#include "screens/ruins/model.h"

#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "core/time.h"
#include "net/network.h"
#include "player/user.h"
#include "ui/window/msg_box.h"

namespace tormelix::MODEL {
namespace {

namespace lr = msg::lost_ruins;

// `NextRuinsIdMap` returns a reference, so a ruin without routes needs an empty map that outlives
// the call.
const std::map<int, int> kNoRoutes;

bool isRuin(int ruinsId) { return GetRuinsInfo(ruinsId) != nullptr; }

void warnRuin(std::string_view where, int ruinsId) {
  GPWarnf("lost ruins: the server named ruin {} in {}, which the map lacks; it is left out", ruinsId, where);
}

void checkTraceMap(std::map<int, int>& traces) {
  std::erase_if(traces, [](const auto& trace) {
    if (isRuin(trace.first)) return false;
    warnRuin("TraceMap", trace.first);
    return true;
  });
}

// Tests both ends of a route. An unknown start goes with all its routes, an unknown target goes
// alone, and a known start stays even when no target is left. `erase` already yields the next
// entry, so the iterator is advanced by hand only when the entry stays.
void checkRouteMap(RuinsRouteMap& routes) {
  for (auto ruin = routes.begin(); ruin != routes.end();) {
    if (!isRuin(ruin->first)) {
      warnRuin("RouteMap", ruin->first);
      ruin = routes.erase(ruin);
      continue;
    }
    std::erase_if(ruin->second, [](const auto& next) {
      if (isRuin(next.first)) return false;
      warnRuin("RouteMap", next.first);
      return true;
    });
    ++ruin;
  }
}

void showRefusal(bool ok, const std::optional<std::string>& message) {
  if (!ok) MSG_BOX::CreateTips(message.value_or(""));
}

}  // namespace

// Edits the record in place. A `CurId` of 0 passes without a warning and is also what an unknown
// one is turned into, so code that reads `CurId` must cope with 0.
void CheckRecord(LostRuinsData& record) {
  checkTraceMap(record.TraceMap);
  checkRouteMap(record.RouteMap);
  if (record.CurId != 0 && !isRuin(record.CurId)) {
    warnRuin("CurId", record.CurId);
    record.CurId = 0;
  }
}

// Unlike in a whole record, an unknown `CurId` here is emptied rather than set to 0: an empty
// field means no change, so the player stays at the ruin the record already names.
void CheckChanges(lr::RunChanges& changes) {
  if (changes.TraceMap) checkTraceMap(*changes.TraceMap);
  if (changes.RouteMap) checkRouteMap(*changes.RouteMap);
  if (changes.CurId && !isRuin(*changes.CurId)) {
    warnRuin("CurId", *changes.CurId);
    changes.CurId.reset();
  }
}

// Without a record the model works on `own_` until `InitLostRuinsData` brings one.
clsModel::clsModel() {
  if (LostRuinsData* record = USER::GetPlayer().GetLostRuinsData()) takeRecord(record);
}

// The record belongs to the player, so the model lets go of it here and points back at its own.
void clsModel::OnRelease() {
  data_ = &own_;
  clsObject::OnRelease();
}

void clsModel::takeRecord(LostRuinsData* record) {
  data_ = record;
  CheckRecord(*data_);
}

void clsModel::SetCredit(int credit) {
  data_->Credit = credit;
  DispatchEvent(EVENT_CREDIT_CHANGE, {.Credit = credit});
}

// Count and limit share one event that carries both numbers, so a listener can redraw the pair
// without asking the model.
void clsModel::SetStepCnt(int count) {
  data_->StepCnt = count;
  DispatchEvent(EVENT_STEP_CNT_CHANGE, {.StepCnt = count, .StepCntLimit = data_->StepCntLimit});
}

void clsModel::SetStepCntLimit(int limit) {
  data_->StepCntLimit = limit;
  DispatchEvent(EVENT_STEP_CNT_CHANGE, {.StepCnt = data_->StepCnt, .StepCntLimit = limit});
}

// Merges: ruins that the update does not name keep their trace. Traces {1: 2, 3: 1} updated with
// {3: 2} become {1: 2, 3: 2}.
void clsModel::UpdateTraceMap(const std::map<int, int>& update) {
  for (const auto& [ruinsId, trace] : update) data_->TraceMap[ruinsId] = trace;
}

// Merges route by route, so opening one way keeps the others out of the same ruin. A ruin that
// comes with no routes adds no entry.
void clsModel::UpdateRouteMap(const RuinsRouteMap& update) {
  for (const auto& [ruinsId, routes] : update) {
    for (const auto& [nextId, flag] : routes) data_->RouteMap[ruinsId][nextId] = flag;
  }
}

// The checks erase entries, so they work on a copy of the reply. When count and limit both change,
// the step event goes out twice, first with the old limit: a record at 5 of 10 that receives 0 and
// 12 announces 0 of 10, then 0 of 12.
void clsModel::UpdateLostRuinsData(const lr::RunChanges& reply) {
  lr::RunChanges changes = reply;
  CheckChanges(changes);
  if (changes.Credit) SetCredit(*changes.Credit);
  if (changes.StepCnt) SetStepCnt(*changes.StepCnt);
  if (changes.StepCntLimit) SetStepCntLimit(*changes.StepCntLimit);
  if (changes.CurId) SetCurId(*changes.CurId);
  if (changes.TraceMap) UpdateTraceMap(*changes.TraceMap);
  if (changes.RouteMap) UpdateRouteMap(*changes.RouteMap);
}

// The reply is stored with the player even if the model has been released meanwhile, and the
// callback runs in that case too. The model then takes the player's stored record, not the reply,
// which ends with the handler. Taking it announces nothing; `StartGameEvent` does that.
void clsModel::InitLostRuinsData(int modeType, std::function<void()> callback) {
  NETWORK::Send(lr::RequestLostRuinsData{modeType},
                [self = Ref(this), callback = std::move(callback)](const lr::RequestLostRuinsData::Reply& reply) {
                  USER::clsUser& player = USER::GetPlayer();
                  player.SetLostRuinsData(reply.LostRuinsData);
                  if (!self->IsReleased()) self->takeRecord(player.GetLostRuinsData());
                  if (callback) callback();
                });
}

void clsModel::WalkToNextRuins(int ruinsId, std::function<void()> callback) {
  // Read before sending, because the reply overwrites `CurId` and the event has to name both ends
  // of the walk.
  const int from = GetCurId();
  NETWORK::Send(lr::WalkToNextRuins{ruinsId},
                [self = Ref(this), from, callback = std::move(callback)](const lr::WalkToNextRuins::Reply& reply) {
                  if (self->IsReleased()) return;
                  if (!reply.ok) return showRefusal(reply.ok, reply.msg);
                  self->UpdateLostRuinsData(reply);
                  // Replaces the whole slot, so a step without an event clears the one before. It
                  // is filled before the dispatch, so listeners that ask the model find the new
                  // event.
                  self->data_->EventData = reply.EventData;
                  self->DispatchEvent(EVENT_WALK_TO_NEXT_RUINS,
                                      {.RuinsId1 = from, .RuinsId2 = self->GetCurId(), .EventData = reply.EventData});
                  if (callback) callback();
                });
}

void clsModel::OpenNextRuinsWay() {
  const int from = GetCurId();
  NETWORK::Send(lr::OpenNextRuinsWay{}, [self = Ref(this), from](const lr::OpenNextRuinsWay::Reply& reply) {
    if (self->IsReleased()) return;
    if (!reply.ok) return showRefusal(reply.ok, reply.msg);
    self->UpdateLostRuinsData(reply);
    MODEL::OpenNextRuinsWay opened{.RuinsId1 = from};
    // This reads the raw reply, as `UpdateLostRuinsData` cleaned only its own copy; hence the
    // second filter below. If the reply has no routes out of `from`, the event still goes out,
    // with an empty map.
    if (reply.RouteMap && reply.RouteMap->contains(from)) opened.NextIdMap = reply.RouteMap->at(from);
    // Only the ruins that the map has.
    std::erase_if(opened.NextIdMap, [](const auto& next) { return !isRuin(next.first); });
    self->DispatchEvent(EVENT_OPEN_NEXT_RUINS_WAY, opened);
  });
}

// Start and finish both come through here; the argument alone tells them apart.
void clsModel::executeEvent(const EventArgument& argument, EventCallback callback) {
  NETWORK::Send(argument, [self = Ref(this), callback = std::move(callback)](const lr::ExecuteEvent::Reply& reply) {
    if (self->IsReleased()) return;
    self->UpdateLostRuinsData(reply);
    const LostRuinsEventData retData = reply.RetData.value_or(LostRuinsEventData{});
    // Merging needs data on both sides. Without `RetData` the current event stays as it is, and
    // the callback gets a default one.
    if (reply.RetData && self->data_->EventData) MergeEventData(*self->data_->EventData, retData);
    if (callback) callback(retData);
  });
}

void clsModel::DoEventStart(const EventArgument& argument, EventCallback callback) {
  executeEvent(argument, std::move(callback));
}

void clsModel::DoEventFinish(const EventArgument& argument, EventCallback callback) {
  executeEvent(argument, std::move(callback));
}

// Changes nothing in the record; it repeats the current numbers for listeners that have not heard
// them yet.
void clsModel::StartGameEvent() {
  DispatchEvent(EVENT_CREDIT_CHANGE, {.Credit = data_->Credit});
  DispatchEvent(EVENT_STEP_CNT_CHANGE, {.StepCnt = data_->StepCnt, .StepCntLimit = data_->StepCntLimit});
}

// A record synced exactly at the day's beginning counts as today's; one without a sync time counts
// as old.
bool clsModel::CheckLostRuinsRestart() const { return !data_->SyncTime || *data_->SyncTime < TIME::GetDayBeginTime(); }

const std::map<int, int>& clsModel::NextRuinsIdMap(int ruinsId) const {
  const auto routes = data_->RouteMap.find(ruinsId);
  return routes == data_->RouteMap.end() ? kNoRoutes : routes->second;
}

// Looks only at routes out of the current ruin, so a route stored in the other direction does not
// count, nor does one with any other flag.
bool clsModel::IsCurNextRuins(int ruinsId) const {
  const std::map<int, int>& routes = NextRuinsIdMap(GetCurId());
  const auto route = routes.find(ruinsId);
  return route != routes.end() && (route->second == FLAG_CONNECTED || route->second == FLAG_CONNECT_USED);
}

std::set<int> clsModel::GetRuinsIdMapByType(int traceType) const {
  std::set<int> ruins;
  for (const auto& [ruinsId, trace] : data_->TraceMap) {
    if (trace == traceType) ruins.insert(ruinsId);
  }
  return ruins;
}

// Walks the table instead of the traces, because a ruin that the record has no trace for is hidden
// too.
std::set<int> clsModel::GetUnknownRuinsIdMap() const {
  std::set<int> ruins;
  for (const auto& [ruinsId, row] : GetRuinsMap()) {
    const auto trace = data_->TraceMap.find(ruinsId);
    if (trace == data_->TraceMap.end() || trace->second == TRACE_TYPE_UNKNOWN) ruins.insert(ruinsId);
  }
  return ruins;
}

std::shared_ptr<clsModel> GetInstance() { return clsModel::FindInstance(); }

const LostRuinsTable& GetTable() { return GImport<LostRuinsTable>(); }
const Sheet<int, LostRuinsRuinsRow>& GetRuinsMap() { return GetTable().Ruins; }
const LostRuinsRuinsRow* GetRuinsInfo(int ruinsId) { return GetTable().Ruins.Find(ruinsId); }
const Sheet<int, LostRuinsResourceRow>& GetResourceMap() { return GetTable().Resource; }
const LostRuinsResourceRow* GetResourceInfo(int resourceId) { return GetTable().Resource.Find(resourceId); }
const Sheet<int, LostRuinsModeRow>& GetModeMap() { return GetTable().Mode; }
const LostRuinsEventRow* GetEventInfo(int eventId) { return GetTable().Event.Find(eventId); }
const LostRuinsNpcRow* GetNpcInfo(int npcId) { return GetTable().Npc.Find(npcId); }
const Sheet<int, LostRuinsQuestionRow>& GetRadioBlankMap() { return GetTable().RadioBlank; }
const LostRuinsQuestionRow* GetRadioBlankInfo(int questionId) { return GetTable().RadioBlank.Find(questionId); }
std::optional<Value> GetConfigValue(std::string_view key) { return GetTable().GetConfigValue(key); }

void Init() {
  // Tables reload in place, so the access functions read the new rows from then on; the key keeps its place.
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "LostRuinsAutocodeUpdated", [](std::string_view) {});
}

}  // namespace tormelix::MODEL
