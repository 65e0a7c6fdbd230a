#include "content/messages/developer.h"
#include "content/messages/gm.h"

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

TEST_F(DeveloperTest, GmActionsChangeOnlyWhatTheTablesKnow) {
  using namespace msg::gm;
  EXPECT_FALSE(Serve(AddItem{.itemTypeId = 103, .count = 5}).ok);  // No right yet.
  player.gmRight = true;
  const auto gas = [&] { return player.save.ResourceMap[ResourceType::Gas]; };
  const int64_t before = gas();
  EXPECT_TRUE(Serve(AddPropValue{.name = "Gold", .amount = 500}).ok);
  EXPECT_TRUE(Serve(AddPropValue{.name = "1", .amount = 20}).ok);
  EXPECT_EQ(gas(), before + 520);
  EXPECT_FALSE(Serve(AddPropValue{.name = "Nothing", .amount = 1}).ok);
  EXPECT_FALSE(Serve(AddItem{.itemTypeId = 999999, .count = 1}).ok);
  EXPECT_FALSE(Serve(AddItem{.itemTypeId = 103, .count = 0}).ok);
  EXPECT_FALSE(Serve(AddRoleInfo{.roleId = 424242}).ok);
  EXPECT_TRUE(Serve(AddRoleInfo{.roleId = 2102}).ok);
  EXPECT_TRUE(player.save.Role.contains(2102));
  EXPECT_FALSE(Serve(DoString{.code = "return 1"}).ok);
}

}  // namespace
}  // namespace tormelix::server
