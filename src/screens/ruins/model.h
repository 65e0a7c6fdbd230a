// The client's side of the day's run over the lost ruins. The model works on the run record that the player keeps, so
// what a reply changes lasts for the whole login; it sends the four requests of the mode and announces every change.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "content/lost_ruins_data.h"
#include "content/messages/lost_ruins.h"
#include "content/tables/lost_ruins_table.h"
#include "core/object.h"

namespace tormelix::MODEL {

struct StepCntChange {
  int StepCnt = 0;
  int StepCntLimit = 0;
};
struct CreditChange {
  int Credit = 0;
};
struct WalkToNextRuins {
  int RuinsId1 = 0;  // Where the player stood.
  int RuinsId2 = 0;
  std::optional<LostRuinsEventData> EventData;
};
struct OpenNextRuinsWay {
  int RuinsId1 = 0;
  std::map<int, int> NextIdMap;  // Next ruin to route flag.
};

// All are dispatched on the model.
inline constexpr EventType<StepCntChange> EVENT_STEP_CNT_CHANGE{"EVENT_STEP_CNT_CHANGE"};
inline constexpr EventType<CreditChange> EVENT_CREDIT_CHANGE{"EVENT_CREDIT_CHANGE"};
inline constexpr EventType<WalkToNextRuins> EVENT_WALK_TO_NEXT_RUINS{"EVENT_WALK_TO_NEXT_RUINS"};
inline constexpr EventType<OpenNextRuinsWay> EVENT_OPEN_NEXT_RUINS_WAY{"EVENT_OPEN_NEXT_RUINS_WAY"};
// Never dispatched.
inline constexpr EventType<> EVENT_LOST_RUINS_RESTART{"EVENT_LOST_RUINS_RESTART"};

using EventArgument = msg::lost_ruins::ExecuteEvent;
// Gets the reply's `RetData`, after it has been merged into the current event.
using EventCallback = std::function<void(const LostRuinsEventData& retData)>;

class clsModel : public clsObject, public Singleton<clsModel> {
 public:
  clsModel();

  // The record itself, which the accessors read and write.
  const LostRuinsData& GetData() const { return *data_; }
  const RuinsRouteMap& GetRouteMap() const { return data_->RouteMap; }
  const std::map<int, int>& GetTraceMap() const { return data_->TraceMap; }
  int GetCurId() const { return data_->CurId; }
  void SetCurId(int ruinsId) { data_->CurId = ruinsId; }
  int GetStepCnt() const { return data_->StepCnt; }
  int GetStepCntLimit() const { return data_->StepCntLimit; }
  int GetCredit() const { return data_->Credit; }
  int GetModeType() const { return data_->ModeType; }
  std::optional<int64_t> GetSyncTime() const { return data_->SyncTime; }
  // The slot of the current event; the event objects work on it.
  std::optional<LostRuinsEventData>& GetEventData() { return data_->EventData; }

  void SetCredit(int credit);
  void SetStepCnt(int count);
  void SetStepCntLimit(int limit);
  void UpdateTraceMap(const std::map<int, int>& update);
  void UpdateRouteMap(const RuinsRouteMap& update);
  // Applies what a reply says has changed: credit and steps first, so that their listeners see the old position.
  void UpdateLostRuinsData(const msg::lost_ruins::RunChanges& reply);

  void InitLostRuinsData(int modeType, std::function<void()> callback);
  void WalkToNextRuins(int ruinsId, std::function<void()> callback = {});
  void OpenNextRuinsWay();
  void DoEventStart(const EventArgument& argument, EventCallback callback);
  void DoEventFinish(const EventArgument& argument, EventCallback callback);

  // Tells every listener the run's numbers.
  void StartGameEvent();
  // Whether the record is not from today, so that a new run must be dealt.
  bool CheckLostRuinsRestart() const;

  // The routes out of a ruin.
  const std::map<int, int>& NextRuinsIdMap(int ruinsId) const;
  // Whether an open or walked route leads from the current ruin there.
  bool IsCurNextRuins(int ruinsId) const;
  std::set<int> GetRuinsIdMapByType(int traceType) const;
  std::set<int> GetActiveRuinsIdMap() const { return GetRuinsIdMapByType(TRACE_TYPE_UNEXPLORE); }
  std::set<int> GetExploredRuinsIdMap() const { return GetRuinsIdMapByType(TRACE_TYPE_EXPLORED); }
  // Every ruin of the map that is still hidden.
  std::set<int> GetUnknownRuinsIdMap() const;

 private:
  void OnRelease() override;

  void takeRecord(LostRuinsData* record);
  void executeEvent(const EventArgument& argument, EventCallback callback);

  LostRuinsData own_;  // Until the player has a record.
  LostRuinsData* data_ = &own_;
};

// Null unless the mode is open.
std::shared_ptr<clsModel> GetInstance();

// The table and its sheets. A missing key gives null.
const LostRuinsTable& GetTable();
const Sheet<int, LostRuinsRuinsRow>& GetRuinsMap();
const LostRuinsRuinsRow* GetRuinsInfo(int ruinsId);
const Sheet<int, LostRuinsResourceRow>& GetResourceMap();
const LostRuinsResourceRow* GetResourceInfo(int resourceId);
const Sheet<int, LostRuinsModeRow>& GetModeMap();
const LostRuinsEventRow* GetEventInfo(int eventId);
const LostRuinsNpcRow* GetNpcInfo(int npcId);
const Sheet<int, LostRuinsQuestionRow>& GetRadioBlankMap();
const LostRuinsQuestionRow* GetRadioBlankInfo(int questionId);
std::optional<Value> GetConfigValue(std::string_view key);

// Drops from a record that a peer sent the ruins that the map lacks, and an event without a row; each is logged.
void CheckRecord(LostRuinsData& record);
void CheckChanges(msg::lost_ruins::RunChanges& changes);

void Init();

}  // namespace tormelix::MODEL
