// The standings that the ranking window reads of the zodiac climb (server module ZODIAC) and of the black hole's three
// rifts (server module BLACKHOLE).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/fields.h"

namespace tormelix::msg {

namespace zodiac {

struct RankRecord {
  std::optional<int> Progress;  // The zodiac star reached.
  std::optional<int> Score;     // Its stars.
  std::optional<int64_t> FinishTime;
  std::string Name;
  int Level = 1;
  std::optional<int> Head;
  std::optional<int> Rank;
  TORMELIX_FIELDS(Progress, Score, FinishTime, Name, Level, Head, Rank)
};

struct GetRankData {
  static constexpr std::string_view kModule = "ZODIAC", kAction = "GS01GetRankData";
  TORMELIX_FIELDS()

  struct Reply {
    std::map<int64_t, RankRecord> topFiftyPresent;  // By user id, in no order.
    std::map<int, RankRecord> topFiftyHistory;      // By rank.
    std::optional<RankRecord> userRankPresent;
    std::optional<RankRecord> userRankHistory;
    TORMELIX_FIELDS(topFiftyPresent, topFiftyHistory, userRankPresent, userRankHistory)
  };
};

}  // namespace zodiac

namespace blackhole {

inline constexpr int RURADU_RIFT = 1;
inline constexpr int VIRA_RIFT = 2;
inline constexpr int RORAVED_RIFT = 3;

struct RankRecord {
  std::string Name;
  int Level = 1;
  std::optional<int> Head;
  int64_t Score = 0;
  int ZhenLieNum = 0;  // Formations used.
  int64_t Harm = 0;
  bool operator==(const RankRecord&) const = default;
  TORMELIX_FIELDS(Name, Level, Head, Score, ZhenLieNum, Harm)
};

struct GetRankData {
  static constexpr std::string_view kModule = "BLACKHOLE", kAction = "GS01GetRankData";
  TORMELIX_FIELDS()

  struct Reply {
    std::map<int, std::map<int, RankRecord>> rankData;  // Rift id to rank to record.
    TORMELIX_FIELDS(rankData)
  };
};

}  // namespace blackhole
}  // namespace tormelix::msg
