/*
 * Scores a zodiac fight by its losses, works out how far a climb has come, gathers its buffs and
 * orders the climbers. The star counts and buff values come from the ZodiacTable that the caller
 * passes in. Only Buffs keeps state: Add fills its two containers and TipText turns the summed one
 * into text. The other functions work from their arguments alone.
 */
#include "content/rules/zodiac.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/text.h"
#include "content/rules/trial.h"
#include "content/tables/hundredths.h"

namespace tormelix::ZODIAC_RULES {
namespace {

constexpr int64_t kFlawlessLossInHundredths = 5;

}  // namespace

// The dead are capped at the fighters, so the share lost never passes the whole. Of 20 fighters, 1
// dead is exactly a twentieth and scores 9; 2 dead give ceil(800 / 1900) = 1 step and score 8; 20
// dead give 8 steps and score 1.
int AssessForLosses(size_t dead, size_t fighters) {
  const auto lost = static_cast<int64_t>(std::min(dead, fighters)), all = static_cast<int64_t>(fighters);
  const int64_t flawless = kFlawlessLossInHundredths * all;
  // Zero fighters return here too, as both sides are 0, which keeps the division below from a zero
  // divisor.
  if (lost * Hundredths::kWhole <= flawless) return kBestAssess;
  // The rest of the losses fall into eight equal steps, the last of which is 1.
  const int64_t steps =
      CeilDiv((lost * Hundredths::kWhole - flawless) * (kBestAssess - 1), Hundredths::kWhole * all - flawless);
  return std::clamp(kBestAssess - static_cast<int>(steps), 1, kBestAssess - 1);
}

// The division drops its remainder: scores 1 and 2 add nothing, 3 to 5 one coin, 6 to 8 two, and 9
// three. A 9 in constellation 1 brings 2 + 1 + 3 = 6.
int CoinsForStar(int constellation, int assess) { return 2 + constellation + assess / 3; }

std::optional<std::string> FillOneNumber(std::string_view format, double value) {
  std::string out;
  bool filled = false;
  for (size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') {
      out += format[at];
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == '%') {
      out += '%';
      ++at;
      continue;
    }
    // Flags, width and precision, then the conversion.
    size_t end = at + 1;
    while (end < format.size() && std::string_view("-+ #0").find(format[end]) != std::string_view::npos) ++end;
    while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end]))) ++end;
    if (end < format.size() && format[end] == '.') {
      ++end;
      while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end]))) ++end;
    }
    // Ends on a lone % with no conversion after it, and on a second placeholder whatever its kind.
    if (end >= format.size() || filled) return std::nullopt;
    const std::string directive(format.substr(at, end - at));
    switch (format[end]) {
      case 'd':
      // Rounds halves away from zero, so 2.5 prints as 3; the ll makes the directive fit the long
      // long argument.
      case 'i': out += fmt::sprintf(directive + "lld", static_cast<long long>(std::llround(value))); break;
      case 'f':
      case 'g': out += fmt::sprintf(directive + format[end], value); break;
      case 's': out += NumberText(value); break;
      default: return std::nullopt;
    }
    filled = true;
    // Stops on the conversion letter, which the loop's own increment then passes.
    at = end;
  }
  if (!filled) return std::nullopt;
  return out;
}

Progress FirstLoadProgress(const ZodiacTable& table, Progress reported) {
  const ZodiacRow* row = table.Zodiac.Find(reported.Constellation);
  // The last constellation, or one without a row, stays as reported.
  if (row && reported.Star == row->StarNumber && reported.Constellation < kZodiacConstellations) {
    return {reported.Constellation + 1, 1};
  }
  return reported;
}

// A constellation without a row counts as not through, so StateOf calls it Current while the climb
// stands there.
bool IsThrough(const ZodiacTable& table, const Progress& progress) {
  const ZodiacRow* row = table.Zodiac.Find(progress.Constellation);
  return row && progress.Star >= row->StarNumber;
}

ConstellationState StateOf(const ZodiacTable& table, const Progress& progress, int constellation) {
  if (constellation < progress.Constellation) return ConstellationState::Defeated;
  if (constellation > progress.Constellation) return ConstellationState::Locked;
  return IsThrough(table, progress) ? ConstellationState::Defeated : ConstellationState::Current;
}

bool Buffs::Add(const ZodiacTable& table, int effect) {
  const ZodiacTradeRow* row = table.Trade.Find(effect);
  if (!row) return false;
  // Each purchase adds an entry here, even a repeated one, while amounts of one Type merge below:
  // 5 and 10 become a single 15.
  skillExtMap_.emplace_back(row->SkillType, 1);
  // The first buff of a kind gives the kind its format.
  buffInfoMap_.try_emplace(row->Type, Kind{.StringType = row->StringType}).first->second.Value += row->Value;
  return true;
}

std::string Buffs::TipText() const {
  std::string text;
  for (const auto& [type, kind] : buffInfoMap_) {
    if (!text.empty()) text += '\n';
    // A format that does not take the one number still tells the sum.
    text += FillOneNumber(kind.StringType, kind.Value)
                .value_or(fmt::format("{} {}", kind.StringType, NumberText(kind.Value)));
  }
  return text;
}

int64_t WeekBegin(const Clock& clock, int64_t now) {
  const int64_t today = clock.DayBegin(now);
  DateTime day = clock.ToLocal(today);
  // Sunday as 0 becomes 6 and Monday as 1 becomes 0.
  const int daysSinceMonday = (WeekdayOf(day) + 6) % 7;
  // Back by the calendar, not by seconds, so that a change of the clocks keeps it at midnight.
  day.day -= daysSinceMonday;
  // On Wednesday the 1st the day is now -1, so this relies on FromLocal carrying it into the month
  // before.
  return clock.FromLocal(day);
}

// Negating progress and score makes the larger one sort first. Equal standings rank above each
// other in neither direction, as std::sort requires.
bool RanksAbove(const Standing& a, const Standing& b) {
  return std::tuple(-a.progress, -a.score, a.finishTime, a.userId) <
         std::tuple(-b.progress, -b.score, b.finishTime, b.userId);
}

}  // namespace tormelix::ZODIAC_RULES
