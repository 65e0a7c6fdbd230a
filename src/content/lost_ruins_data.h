// The lost ruins' record of the day's run, as the server deals it, the login carries it and the client's model works
// on it. The server alone writes it; the client applies the server's replies to it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/fields.h"

namespace tormelix {

// The state of a route from one ruin to the next.
inline constexpr int FLAG_NOT_CONNECT = 0;
inline constexpr int FLAG_CONNECTED = 1;  // Open, not yet walked.
inline constexpr int FLAG_CONNECT_USED = 2;
inline constexpr int FLAG_CONNECT_BREAK = 99;

// What the player knows of a ruin; a ruin without an entry is still hidden.
inline constexpr int TRACE_TYPE_UNKNOWN = 0;
inline constexpr int TRACE_TYPE_UNEXPLORE = 1;  // Visible, not yet visited.
inline constexpr int TRACE_TYPE_INEXPLORE = 2;  // The player stands here.
inline constexpr int TRACE_TYPE_EXPLORED = 3;

// The stages of an event, which the server moves on.
inline constexpr int STATUS_EVENT_TRIGGER = 1;
inline constexpr int STATUS_EVENT_START = 2;
inline constexpr int STATUS_EVENT_FINISH = 3;

// The questions of the ruins' quiz; only the first answers that many score.
inline constexpr int kQuizQuestions = 5;

// Ruin id to next ruin id to route flag.
using RuinsRouteMap = std::map<int, std::map<int, int>>;

// The event that waits on the current ruin. Every field may be left out by a reply.
struct LostRuinsEventData {
  std::optional<int> EventId;
  std::optional<int> EventStatus;
  std::optional<int> BaseCredit;
  std::optional<int> ExtCredit;
  std::optional<int> NpcId;       // Of a battle.
  std::optional<int> DiffStep;    // Of a change of steps.
  std::optional<int> DiffEnergy;  // Of a change of energy.
  std::optional<int> DiffCredit;  // Of a change of credit.
  std::optional<int> Rank;        // Of a battle: 1 to 3.
  std::optional<bool> Win;        // Of a battle's finish.

  bool operator==(const LostRuinsEventData&) const = default;
  TORMELIX_FIELDS(EventId, EventStatus, BaseCredit, ExtCredit, NpcId, DiffStep, DiffEnergy, DiffCredit, Rank, Win)
};

struct LostRuinsData {
  RuinsRouteMap RouteMap;
  std::map<int, int> TraceMap;  // Ruin id to trace type.
  int CurId = 0;
  int StartId = 0;
  int DestId = 0;
  int ModeType = 0;
  int StepCnt = 0;
  int StepCntLimit = 0;
  int Credit = 0;
  int PlayCnt = 0;               // Events played.
  std::vector<int> PlayLogList;  // The ruins walked to, in order.
  std::map<int, int> StatusMap;  // Ruin id to the stage its event has reached.
  std::optional<LostRuinsEventData> EventData;
  std::optional<int64_t> SyncTime;

  bool operator==(const LostRuinsData&) const = default;
  TORMELIX_FIELDS(RouteMap, TraceMap, CurId, StartId, DestId, ModeType, StepCnt, StepCntLimit, Credit, PlayCnt,
                  PlayLogList, StatusMap, EventData, SyncTime)
};

// Merges a reply's `RetData` into the event: each field that it gives takes the place of the event's, and the fields
// that it leaves out stay. A field of another form never gets this far: the reply's decoding skips it.
void MergeEventData(LostRuinsEventData& event, const LostRuinsEventData& retData);

}  // namespace tormelix
