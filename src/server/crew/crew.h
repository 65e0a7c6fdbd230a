// The crew: the rival commanders who people the local server's world, beside its real players.
//
// One seed makes all of them, the same on every start: the server keeps the seed in its store (`World`). Each
// commander has
// - an id that no account gets (from `kFirstCommanderId`), a unique name that passes the rename rules, a portrait of
//   the head table that its VIP level may wear, a level from 10 to 90 and a VIP level; `kTalkers` of them, spread over
//   the levels, have VIP 2 to 9 and speak in the chat;
// - a troop, grown as a campaign player of that level is: the level's open formation cells, units of a home race and
//   one or two heroes at the star and quality of the campaign's enemies of that level, the skills that the quality
//   opens at grades near the level, some of the quality's equipment, star skills from level 15;
// - units placed as the team screen places them by a tap, front column first and rows from the middle, short reach in
//   front and guns behind, a hero standing first on its floor;
// - the troop's combat by the client's count (`TroopCombat`).
// `ByStrength` lists them strongest first, ties by id; the ladder seats them by it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/char_kind.h"
#include "content/troop_save_data.h"

namespace tormelix::server {

inline constexpr int kCrewSize = 3000;
inline constexpr int kTalkers = 30;
// Accounts' players are numbered from 1 by the store, which never reaches this.
inline constexpr int64_t kFirstCommanderId = 1'000'000'000;
inline constexpr int kLowestCommanderLevel = 10;
inline constexpr int kHighestCommanderLevel = 90;

struct Commander {
  int64_t id = 0;
  std::string name;
  int headId = 1;
  int level = 1;
  int vip = 0;
  bool talks = false;
  Race race = Race::CHAR_RACE_NIL;
  TroopSaveData troop;
  int64_t combat = 0;
};

class Crew {
 public:
  // Throws when the tables lack what a troop is built from.
  Crew(const Tables& tables, uint64_t seed);

  uint64_t GetSeed() const { return seed_; }

  // Strongest first; equal combat goes by id.
  std::span<const Commander> ByStrength() const { return byStrength_; }
  // Null for an id that is no commander's.
  const Commander* Find(int64_t id) const;
  // Those who speak, in order of id.
  std::vector<const Commander*> Talkers() const;

  static bool IsCommanderId(int64_t id) { return id >= kFirstCommanderId && id < kFirstCommanderId + kCrewSize; }

 private:
  uint64_t seed_;
  std::vector<Commander> byStrength_;
  std::vector<size_t> indexOfId_;  // By id - kFirstCommanderId.
};

// A name as the crew's are made, drawn by `pick` (from 0 up to, not including, its argument). The rename window's
// random name comes from the same parts.
std::string ComposeName(const std::function<int(int)>& pick);

}  // namespace tormelix::server
