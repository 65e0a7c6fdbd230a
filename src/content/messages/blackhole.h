// Server module BLACKHOLE: the day's boss rift, its attempts, the reset of them and the report of an attempt. Its
// ranking is with the other standings (rankings.h). `refresh` says that the day has turned since the client last read
// the mode.
#pragma once

#include <optional>

#include "content/messages/rankings.h"

namespace tormelix::msg::blackhole {

// The player's record of the day. What is absent counts as 0.
struct RiftUserData {
  std::optional<int> RiftType;  // Chosen by the day's first report.
  std::optional<int> Times;     // Attempts used.
  std::optional<int64_t> Score;
  std::optional<int64_t> Harm;
  std::optional<int> ZhenLieNum;  // Formations of the best attempt.
  bool operator==(const RiftUserData&) const = default;
  TORMELIX_FIELDS(RiftType, Times, Score, Harm, ZhenLieNum)
};

struct GetUserData {
  static constexpr std::string_view kModule = "BLACKHOLE", kAction = "GS01GetUserData";
  TORMELIX_FIELDS()

  struct Reply {
    bool refresh = false;
    RiftUserData userData;
    int rank = 0;  // 0: not ranked.
    TORMELIX_FIELDS(refresh, userData, rank)
  };
};

// Gives the day's attempts back, for spar.
struct RefreshRiftTimes {
  static constexpr std::string_view kModule = "BLACKHOLE", kAction = "GS01RefreshRiftTimes";
  TORMELIX_FIELDS()

  struct Reply {
    bool refreshResult = false;  // False when the day's resets are used up, or the player cannot have one.
    std::optional<RiftUserData> userData;
    TORMELIX_FIELDS(refreshResult, userData)
  };
};

// Reports one attempt, won or not, even one that the player left.
struct SendRiftData {
  static constexpr std::string_view kModule = "BLACKHOLE", kAction = "GS01SendRiftData";
  int riftId = 0;
  int zhenLieNum = 0;  // Active formations of the attacking troop.
  int64_t harm = 0;
  TORMELIX_FIELDS(riftId, zhenLieNum, harm)

  struct Reply {
    bool refresh = false;  // The attempt belonged to a day that has ended, and does not count.
    RiftUserData userData;
    int rank = 0;
    int64_t score = 0;  // Of this attempt.
    TORMELIX_FIELDS(refresh, userData, rank, score)
  };
};

}  // namespace tormelix::msg::blackhole
