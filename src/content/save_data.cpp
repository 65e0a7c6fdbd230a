/*
 * Converts the parts of the save record that need more than a plain field list, and answers small
 * queries on it. Calendar days and star records have their own DecodeFrom and ToValue, which
 * mirror each other. The queries build their results anew, so changing a returned bag or chart
 * leaves the record as it was.
 */
#include "content/save_data.h"

#include <fmt/format.h>

#include "base/codec.h"
#include "base/lookup.h"

namespace tormelix {
namespace {

// A number that may arrive as its decimal text.
struct Numeral {
  // Bound to the caller's int, so decoding a DayFields writes straight into the CalendarDay.
  int& number;

  bool DecodeFrom(const Value& value, Decoder& decoder) { return codec::DecodeKey(value, number, decoder); }
};

struct DayFields {
  Numeral Year, Month, Day;
  TORMELIX_FIELDS(Year, Month, Day)
};

}  // namespace

bool CalendarDay::DecodeFrom(const Value& value, Decoder& decoder) {
  DayFields fields{{Year}, {Month}, {Day}};
  return Decode(value, fields, decoder);
}

Value CalendarDay::ToValue() const {
  return Value::Map{
      {"Year", fmt::format("{:04}", Year)}, {"Month", fmt::format("{:02}", Month)}, {"Day", fmt::format("{:02}", Day)}};
}

bool StarRecords::DecodeFrom(const Value& value, Decoder& decoder) {
  std::map<std::string, Value> modes;
  // Leaves the old records untouched when the value is no map; past this point the function
  // returns true, whatever becomes of a single mode.
  if (!Decode(value, modes, decoder)) return false;
  *this = {};
  for (const auto& [mode, results] : modes) {
    if (mode == "dipper") {
      codec::DecodeEntry(mode, results, dipper, decoder);
    } else if (mode == "zodiac") {
      codec::DecodeEntry(mode, results, zodiac, decoder);
    } else if (mode == "trial") {
      codec::DecodeEntry(mode, results, trial, decoder);
    } else {
      codec::DecodeEntry(mode, results, others[mode], decoder);
    }
  }
  return true;
}

Value StarRecords::ToValue() const {
  // The other modes' names become top-level keys, beside which the three known modes are set.
  Value modes = Encode(others);
  modes.Set("dipper", Encode(dipper));
  modes.Set("zodiac", Encode(zodiac));
  modes.Set("trial", Encode(trial));
  return modes;
}

// The new star replaces the stored one, even when it is lower.
void StarRecords::Store(std::string_view mode, const StarRecord& record) {
  if (mode == "dipper") {
    dipper[record.planetId] = record.star;
  } else if (mode == "zodiac") {
    zodiac[record.consName][record.planetId] = record.star;
  } else if (mode == "trial") {
    auto& zone = trial[record.planetId];
    // A new or resultless zone holds a number, on which the std::get below would throw.
    if (!std::holds_alternative<Stars>(zone)) zone = Stars();
    std::get<Stars>(zone)[record.diffLevel] = record.star;
  } else {
    // Planet 12345 goes under "123"; an id of fewer than three digits is its own group.
    others[std::string(mode)][std::to_string(record.planetId).substr(0, 3)][record.planetId] = record.star;
  }
}

int64_t UserSaveData::AmountOf(ResourceType resource) const { return Lookup(ResourceMap, resource).value_or(0); }

ItemCounts UserSaveData::Bag() const {
  ItemCounts bag;
  // Item is walked in ascending key order, so the end is the right hint.
  for (const auto& [typeId, item] : Item) bag.emplace_hint(bag.end(), typeId, item.Amount);
  return bag;
}

ChartTracks UserSaveData::Chart() const {
  ChartTracks tracks;
  if (const auto task = Task.find(kChartTaskKey); task != Task.end()) {
    Decoder decoder("chart task", Decoder::Mode::Lenient);
    Decode(task->second.UserData, tracks, decoder);
  }
  return tracks;
}

}  // namespace tormelix
