/*
 * Checks how the shop words its next restock: the first hour strictly later than now, else
 * tomorrow's first, and nothing when no hours are given.
 */
#include <gtest/gtest.h>

#include "screens/common/shop_window_base.h"

namespace tormelix {
namespace {

TEST(ShopWindowTest, NamesTheNextRestockByTheHourInUtc8) {
  const std::vector<int> hours{0, 12, 18};
  const struct {
    int hourNow;
    const char* text;
  } cases[] = {{13, "今日18点"}, {18, "明日0点"}, {23, "明日0点"}, {11, "今日12点"}, {0, "今日12点"}, {12, "今日18点"}};
  for (const auto& each : cases) EXPECT_EQ(SHOP_WINDOW_BASE::NextRefreshText(hours, each.hourNow), each.text);
  EXPECT_EQ(SHOP_WINDOW_BASE::NextRefreshText({}, 5), "");
}

}  // namespace
}  // namespace tormelix
