#include "content/messages/developer.h"

#include "handler_test.h"

namespace tormelix::server {
namespace {

using namespace msg::developer;

using DeveloperTest = HandlerTest;

TEST_F(DeveloperTest, OnlyTheGmRightFinishesTheGuideOrReloadsTheTables) {
  player.save.CurrentNewbieEvent = "FirstBattle";
  player.reimportTables = [] { return std::vector<std::string>{"autocode/item"}; };
  EXPECT_FALSE(Serve(IgnoreNewbie{}).ok);
  EXPECT_FALSE(Serve(ReImportAll{}).ok);
  EXPECT_EQ(player.save.CurrentNewbieEvent, "FirstBattle");

  player.gmRight = true;
  EXPECT_TRUE(Serve(IgnoreNewbie{}).ok);
  EXPECT_EQ(player.save.CurrentNewbieEvent, "");
  const ReImportAll::Reply reload = Serve(ReImportAll{});
  EXPECT_TRUE(reload.ok);
  EXPECT_EQ(reload.updateList, std::vector<std::string>{"autocode/item"});
}

}  // namespace
}  // namespace tormelix::server
