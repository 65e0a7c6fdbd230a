// The zodiac climb's rules, as the client shows them and the server applies them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "content/tables/zodiac_table.h"

namespace tormelix::ZODIAC_RULES {

inline constexpr int kBestAssess = 9;  // Only a star once won with it may be skipped.
inline constexpr std::string_view kSkipRefusedTip = "尚未达到9星评分，您还不能跳过本关卡！";
inline constexpr int kFirstConstellation = 1;

// 9 for a fight that lost at most a twentieth of the troop, down to 1 for one that lost it all. Counted in whole
// numbers, so that losses which end a step exactly keep its score.
int AssessForLosses(size_t dead, size_t fighters);
// The zodiac coins that a star of the constellation brings, cleared with that score.
int CoinsForStar(int constellation, int assess);

// `format` with `value` in place of its one placeholder (%d, %s, %g or %f, with any flags, width or precision); "%%"
// is a percent sign. None when it has no placeholder, more than one, or one of another kind.
std::optional<std::string> FillOneNumber(std::string_view format, double value);

// The climb starts over at 0:00 on Monday, local time.
int64_t WeekBegin(const Clock& clock, int64_t now);

// Where a climb stands: `Star` stars of `Constellation` are cleared.
struct Progress {
  int Constellation = kFirstConstellation;
  int Star = 0;
  bool operator==(const Progress&) const = default;
};

// The panel's first look moves a cleared constellation on to the next one, as one whose first star is being fought.
Progress FirstLoadProgress(const ZodiacTable& table, Progress reported);

enum class ConstellationState { Defeated, Locked, Current };
ConstellationState StateOf(const ZodiacTable& table, const Progress& progress, int constellation);
// Whether every star of the constellation that the climb stands at is cleared, which leaves the disk nothing to point
// at.
bool IsThrough(const ZodiacTable& table, const Progress& progress);

// The buffs bought on a climb: a virtual skill each for the fights, and a line of the tip for each kind.
class Buffs {
 public:
  struct Kind {
    std::string StringType;
    double Value = 0;
  };

  // False for an effect that the table lacks, which adds nothing.
  bool Add(const ZodiacTable& table, int effect);
  bool IsEmpty() const { return buffInfoMap_.empty(); }
  // Skill id and grade, in the order of buying.
  const std::vector<std::pair<int, int>>& GetSkillExtMap() const { return skillExtMap_; }
  // Kind -> its format and summed amount.
  const std::map<int, Kind>& GetBuffInfoMap() const { return buffInfoMap_; }
  // A line a kind, in the order of the kinds, each its format with the kind's sum.
  std::string TipText() const;

 private:
  std::vector<std::pair<int, int>> skillExtMap_;
  std::map<int, Kind> buffInfoMap_;
};

// A climber's standing: the star uid reached, the scores won on the way, and when it got there.
struct Standing {
  int progress = 0;
  int score = 0;
  int64_t finishTime = 0;
  int64_t userId = 0;
};

// Whether `a` ranks above `b`: further, then a higher score, then sooner, then the lower user id.
bool RanksAbove(const Standing& a, const Standing& b);

}  // namespace tormelix::ZODIAC_RULES
