/*
 * Reads the activity tables and answers lookups on them. Load decodes a whole table file, during
 * which the DecodeFrom methods turn times and task values into typed form. Window depends on the
 * Param layout that Validate demands, and the lookups report a miss with an empty result.
 */
#include "content/tables/activity_table.h"

#include "base/codec.h"

namespace tormelix {
namespace {

// The one month that the calendar gives in full stands for every other.
constexpr int kStandingMonth = 20150200;

}  // namespace

bool TimeOfDay::DecodeFrom(const Value& value, Decoder& decoder) {
  if (!value.IsString()) return decoder.Expected(value, "a time of day");
  const std::string& text = value.AsString();
  // Reads without a bounds check, so the size test must come first in the condition below.
  const auto isDigit = [&](size_t at) { return text[at] >= '0' && text[at] <= '9'; };
  if (text.size() != 5 || text[2] != ':' || !isDigit(0) || !isDigit(1) || !isDigit(3) || !isDigit(4)) {
    return decoder.Reject(value, "a time of day is written like 12:00");
  }
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  if (hours > 23 || minutes > 59) return decoder.Reject(value, "no such time of day");
  // Set only after every check, so a rejected text leaves the old time; "12:30" gives 750.
  minute = hours * 60 + minutes;
  return true;
}

std::string TimeOfDay::Text() const { return fmt::format("{:02}:{:02}", minute / 60, minute % 60); }

bool DailyTaskParam::DecodeFrom(const Value& value, Decoder& decoder) {
  // The value's own type picks the alternative, so a malformed time fails instead of being tried
  // as a number.
  if (value.IsString()) {
    TimeOfDay time;
    if (!Decode(value, time, decoder)) return false;
    emplace<TimeOfDay>(time);
  } else {
    int amount = 0;
    if (!Decode(value, amount, decoder)) return false;
    emplace<int>(amount);
  }
  return true;
}

Value DailyTaskParam::ToValue() const {
  return std::visit([](const auto& alternative) { return Encode(alternative); }, *this);
}

void DailyTaskRow::Validate() const {
  // A time window whose Param has any other length falls to the else branch and must hold one
  // number, like the other task types.
  if (TaskType == DailyTaskType::TimeWindow && Param.size() == 3) {
    Assert(std::holds_alternative<TimeOfDay>(Param[0]) && std::holds_alternative<TimeOfDay>(Param[1]) &&
               std::holds_alternative<int>(Param[2]),
           R"(a time window's Param is a start, an end and an amount, such as ["12:00", "14:00", 60])");
  } else {
    Assert(Param.size() == 1 && std::holds_alternative<int>(Param[0]), "Param must be one number");
  }
}

// For "12:00" and "14:00" this gives 720 and 840. Without the layout that Validate checks,
// std::get would throw.
std::optional<std::pair<int, int>> DailyTaskRow::Window() const {
  if (TaskType != DailyTaskType::TimeWindow || Param.size() != 3) return std::nullopt;
  return std::pair(std::get<TimeOfDay>(Param[0]).minute, std::get<TimeOfDay>(Param[1]).minute);
}

ActivityTable ActivityTable::Load(const TableFile& file) { return DecodeAs<ActivityTable>(file.root, file.name); }

const LoginRow* ActivityTable::getLoginInfo(int date) const {
  const int day = date % 100;
  // From the most exact key to the least: 20150314 tries itself, then 20150214, then 14. The 30th
  // finds no February date and ends at key 30. The caller gets null when all three miss.
  for (const int key : {date, kStandingMonth + day, day}) {
    if (const LoginRow* row = Login.Find(key)) return row;
  }
  return nullptr;
}

std::optional<int> ActivityTable::getUidFromName(std::string_view name) const {
  for (const auto& [key, row] : RewardIcon) {
    // Compares row by row, so the first in sheet order wins if a name occurs twice.
    if (row.Name == name) return key;
  }
  return std::nullopt;
}

std::optional<std::string> ActivityTable::getRewardIconPathInfo(std::string_view name) const {
  const std::optional<int> key = getUidFromName(name);
  // The key was just found in this same sheet, so At has a row to return.
  return key ? std::optional(RewardIcon.At(*key).Icon) : std::nullopt;
}

}  // namespace tormelix
