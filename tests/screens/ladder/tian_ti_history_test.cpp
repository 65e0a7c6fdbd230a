/*
 * Checks how the age of a ladder record, given in seconds, is put into words.
 */
#include "screens/ladder/tian_ti_history.h"

#include <gtest/gtest.h>

namespace tormelix::TIAN_TI_HISTORY {
namespace {

TEST(LadderRecordAge, IsToldInItsLargestUnitOnly) {
  // The remainder is dropped, not rounded: 90 seconds is one minute, and 3 * 3600 + 59 is three
  // hours. Zero and negative ages carry no number.
  const std::pair<int64_t, const char*> cases[] = {{0, "以前"},
                                                   {-3, "以前"},
                                                   {59, "59秒以前"},
                                                   {90, "1分钟以前"},
                                                   {25 * 3600, "1天以前"},
                                                   {3 * 3600 + 59, "3小时以前"},
                                                   {2 * 86400 + 7200, "2天以前"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(AgeText(seconds), text) << seconds;
}

}  // namespace
}  // namespace tormelix::TIAN_TI_HISTORY
