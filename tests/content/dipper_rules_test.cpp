// How many times a day the dipper's run can start again.
#include <gtest/gtest.h>

#include "base/disk.h"
#include "base/package.h"
#include "content/rules/dipper.h"

namespace tormelix {
namespace {

// The table's free restarts and the VIP level's both count, and a day never has fewer than none left.
TEST(DipperRulesTest, TheFreeRestartsAreTheTables) {
  Tables tables;
  const std::string text = *ReadFile(PackageDir() + "/autocode/dipper.json");
  const std::string shipped = R"("ResetNum": {"Value": 1})";
  ASSERT_NE(text.find(shipped), std::string::npos);
  struct Case {
    int free;
    int vipLevel;
    int used;
    int left;
  };
  // VIP 7 is the first level that adds one.
  for (const Case& c : {Case{1, 0, 0, 1}, Case{1, 0, 1, 0}, Case{1, 7, 1, 1}, Case{3, 0, 1, 2}, Case{3, 7, 2, 2},
                        Case{0, 0, 0, 0}, Case{0, 0, 1, 0}}) {
    std::string edited = text;
    edited.replace(edited.find(shipped), shipped.size(), fmt::format(R"("ResetNum": {{"Value": {}}})", c.free));
    tables.Get<DipperTable>();
    tables.Reload(DipperTable::kPath, edited);
    EXPECT_EQ(DIPPER_RULES::LeftResets(tables.Get<DipperTable>(), tables.Get<VipTable>(), c.vipLevel, c.used), c.left)
        << c.free << " free, VIP " << c.vipLevel << ", " << c.used << " used";
  }
}

}  // namespace
}  // namespace tormelix
