#include "content/tables/activity_table.h"

#include "base/codec.h"

namespace tormelix {
namespace {

// The one month that the calendar gives in full stands for every other.
constexpr int kStandingMonth = 20150200;

int minuteOfDay(const std::variant<int, std::string>& time) {
  const std::string* text = std::get_if<std::string>(&time);
  Assert(text && text->size() == 5, "a time is written like 12:00");
  const std::optional<double> hours = ParseNumber(text->substr(0, 2));
  const std::optional<double> minutes = ParseNumber(text->substr(3, 2));
  Assert(hours && minutes, "a time is written like 12:00");
  return static_cast<int>(*hours * 60 + *minutes);
}

}  // namespace

void DailyTaskRow::Validate() const {
  if (!Window()) Assert(Param.size() == 1 && std::holds_alternative<int>(Param.front()), "Param must be one number");
}

std::optional<std::pair<int, int>> DailyTaskRow::Window() const {
  if (TaskType != DailyTaskType::TimeWindow || Param.size() != 3) return std::nullopt;
  return std::pair(minuteOfDay(Param[0]), minuteOfDay(Param[1]));
}

ActivityTable ActivityTable::Load(const TableFile& file) { return DecodeAs<ActivityTable>(file.root, file.name); }

const LoginRow* ActivityTable::getLoginInfo(int date) const {
  const int day = date % 100;
  for (const int key : {date, kStandingMonth + day, day}) {
    if (const LoginRow* row = Login.Find(key)) return row;
  }
  return nullptr;
}

std::optional<int> ActivityTable::getUidFromName(std::string_view name) const {
  for (const auto& [key, row] : RewardIcon) {
    if (row.Name == name) return key;
  }
  return std::nullopt;
}

std::optional<std::string> ActivityTable::getRewardIconPathInfo(std::string_view name) const {
  const std::optional<int> key = getUidFromName(name);
  return key ? std::optional(RewardIcon.At(*key).Icon) : std::nullopt;
}

}  // namespace tormelix
