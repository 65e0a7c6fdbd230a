// Server module LOST_RUINS: the day's run over the lost ruins. The server deals the map and keeps what the player has
// not found yet; each reply says what has changed of the run, and the client applies it to its record.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/lost_ruins_data.h"

namespace tormelix::msg::lost_ruins {

// Deals the day's run in the chosen mode; the same day, the run already dealt.
struct RequestLostRuinsData {
  static constexpr std::string_view kModule = "LOST_RUINS", kAction = "GS01RequestLostRuinsData";
  int modeType = 0;  // 1 to 3.
  TORMELIX_FIELDS(modeType)

  struct Reply {
    ::tormelix::LostRuinsData LostRuinsData;
    TORMELIX_FIELDS(LostRuinsData)
  };
};

// What a reply says has changed of the run; a field left out has not.
struct RunChanges {
  std::optional<int> Credit;
  std::optional<int> StepCnt;
  std::optional<int> StepCntLimit;
  std::optional<int> CurId;
  std::optional<std::map<int, int>> TraceMap;
  std::optional<RuinsRouteMap> RouteMap;
  TORMELIX_FIELDS(Credit, StepCnt, StepCntLimit, CurId, TraceMap, RouteMap)
};

// Takes a step along an open route to a neighbouring ruin, and meets the event that waits there.
struct WalkToNextRuins {
  static constexpr std::string_view kModule = "LOST_RUINS", kAction = "GS01WalkToNextRuins";
  int ruinsId = 0;
  TORMELIX_FIELDS(ruinsId)

  struct Reply : RunChanges {
    bool ok = false;
    std::optional<std::string> msg;
    std::optional<LostRuinsEventData> EventData;  // Absent where the ruin holds none.
    TORMELIX_FIELDS(ok, msg, Credit, StepCnt, StepCntLimit, CurId, TraceMap, RouteMap, EventData)
  };
};

// Opens the routes out of the current ruin.
struct OpenNextRuinsWay {
  static constexpr std::string_view kModule = "LOST_RUINS", kAction = "GS01OpenNextRuinsWay";
  TORMELIX_FIELDS()

  struct Reply : RunChanges {
    bool ok = false;
    std::optional<std::string> msg;
    TORMELIX_FIELDS(ok, msg, Credit, StepCnt, StepCntLimit, CurId, TraceMap, RouteMap)
  };
};

// Moves the current event on by one stage. A battle's finish says whether it was won (a battle left early counts as
// lost); a quiz's finish gives the option chosen for each question.
struct ExecuteEvent {
  static constexpr std::string_view kModule = "LOST_RUINS", kAction = "GS01ExecuteEvent";
  std::optional<bool> win;
  std::map<int, int> answers;  // Question id to option, 1 to 4.
  TORMELIX_FIELDS(win, answers)

  struct Reply : RunChanges {
    std::optional<LostRuinsEventData> RetData;  // The event's new stage and the values that its windows show.
    TORMELIX_FIELDS(Credit, StepCnt, StepCntLimit, CurId, TraceMap, RouteMap, RetData)
  };
};

}  // namespace tormelix::msg::lost_ruins
