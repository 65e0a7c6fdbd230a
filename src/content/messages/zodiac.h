// Server module ZODIAC: the climb through the twelve constellations. `refresh` says that the server has started the
// climb over since the client last read it. The standings are in rankings.h.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "content/resource.h"
#include "content/save_data.h"

namespace tormelix::msg::zodiac {

// Where the climb stands: `starProgress` stars of the constellation are cleared.
struct ZodiacPanel {
  int constellationID = 1;
  int starProgress = 0;
  int refresh_times = 0;  // Resets used.
  bool operator==(const ZodiacPanel&) const = default;
  TORMELIX_FIELDS(constellationID, starProgress, refresh_times)
};

struct Position {
  int constellationID = 1;
  int starProgress = 0;
  bool operator==(const Position&) const = default;
  TORMELIX_FIELDS(constellationID, starProgress)
};

struct BestScore {
  int bestScore = 0;
  bool operator==(const BestScore&) const = default;
  TORMELIX_FIELDS(bestScore)
};

// One constellation as the climb has it.
struct Constellation {
  Position present_progress;
  std::optional<std::map<int, BestScore>> history_score;  // By the star's index; a star never scored has none.
  std::optional<std::vector<int>> buffMap;                // The effects of the buffs bought on this climb.
  TORMELIX_FIELDS(present_progress, history_score, buffMap)
};

// What the client tells of a won battle.
struct FightReport {
  std::optional<bool> Win;
  std::vector<int> AliveList;  // The role type of each of the player's warriors.
  std::vector<int> DeadList;
  TORMELIX_FIELDS(Win, AliveList, DeadList)
};

struct GetZodiacPanelUserData {
  static constexpr std::string_view kModule = "ZODIAC", kAction = "GS01GetZodiacPanelUserData";
  TORMELIX_FIELDS()

  struct Reply {
    bool refresh = false;
    ZodiacPanel zodiacPanel;
    std::optional<int64_t> zodiacCoin;
    TORMELIX_FIELDS(refresh, zodiacPanel, zodiacCoin)
  };
};

// Starts the climb over, for crystal.
struct RefreshZodiacProgress {
  static constexpr std::string_view kModule = "ZODIAC", kAction = "GS01RefreshZodiacProgress";
  TORMELIX_FIELDS()

  struct Reply {
    bool refreshResult = false;
    ZodiacPanel zodiacPanel;
    std::optional<int64_t> zodiacCoin;
    TORMELIX_FIELDS(refreshResult, zodiacPanel, zodiacCoin)
  };
};

struct GetConstellationUserData {
  static constexpr std::string_view kModule = "ZODIAC", kAction = "GS01GetConstellationUserData";
  int constellationId = 0;
  TORMELIX_FIELDS(constellationId)

  struct Reply {
    bool refresh = false;
    ZodiacPanel zodiacPanel;
    std::optional<int64_t> zodiacCoin;
    std::optional<Constellation> constellation;
    TORMELIX_FIELDS(refresh, zodiacPanel, zodiacCoin, constellation)
  };
};

// Clears the current star by a won battle, or without one (a skip) when its best score is the best there is.
struct SetZodiacUserData {
  static constexpr std::string_view kModule = "ZODIAC", kAction = "GS01SetZodiacUserData";
  int constellationId = 0;
  int starIndex = 0;
  std::optional<FightReport> battleResult;
  TORMELIX_FIELDS(constellationId, starIndex, battleResult)

  struct Reply {
    bool refresh = false;
    ZodiacPanel zodiacPanel;
    std::optional<int64_t> zodiacCoin;
    std::optional<Constellation> constellation;  // After a constellation's last star, the next one's.
    std::optional<ShopSaveData> data;            // The shop's new goods, after each of constellations 1 to 11.
    TypedRewardMap rewardMap;
    int assess = 0;
    std::optional<double> fightLost;
    TORMELIX_FIELDS(refresh, zodiacPanel, zodiacCoin, constellation, data, rewardMap, assess, fightLost)
  };
};

}  // namespace tormelix::msg::zodiac
