/*
 * Checks how a task's printf-like text is filled from typed values: a time held in minutes, such
 * as 14 * 60 + 5, reads 14:05, a doubled percent sign gives one, and a place without a value stays
 * as written.
 */
#include <gtest/gtest.h>

#include "screens/rewards/task_rows.h"

namespace tormelix {
namespace {

TEST(TaskRowsTest, FillsTheTablesTextsInOrder) {
  const struct {
    const char* format;
    std::vector<DailyTaskParam> values;
    const char* text;
  } cases[] = {
      {"每天中午%s-%s领取%d点动力",
       {TimeOfDay{12 * 60}, TimeOfDay{14 * 60 + 5}, 60},
       "每天中午12:00-14:05领取60点动力"},
      {"舰队等级达到%d级", {30}, "舰队等级达到30级"},
      {"提升%d%%", {5}, "提升5%"},
      {"缺少%d和%d", {1}, "缺少1和%d"},
      {"末尾%", {}, "末尾%"},
  };
  for (const auto& each : cases) EXPECT_EQ(TASK_ROWS::FormatPrintf(each.format, each.values), each.text) << each.format;
}

}  // namespace
}  // namespace tormelix
