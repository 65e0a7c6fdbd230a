#include "screens/store/shops.h"

#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using ShopShortageTest = LoggedInTest;
using ShopTitleTest = LoggedInTest;

// A level-12 player without spar refreshes the normal shop, and buys goods priced in spar.
TEST_F(ShopShortageTest, TooLittleMoneyOpensTheShortageBoxAndSendsNothing) {
  LogIn([](UserSaveData& save) {
    save.Level = 12;
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 0;
  });
  SHOP_NORMAL::Open();
  Settle();
  const auto shop = USER::GetPlayer().GetShopList().at(ShopType::Normal);
  const std::map<int, SellStatus> before = shop->GetSellStatusList();

  Tap("ui_sell_shop:panel.btn_refresh");
  Expect("ui_msg_box_modal:bg.scrollview.text", "是否确定消耗20晶石刷新商品列表？(今日已刷新0次)");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  Expect("ui_msg_box_modal:bg.scrollview.text", "晶石不够，是否去充值？");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_cancel");
  Settle();
  EXPECT_EQ(shop->GetRefreshCount(), 0);
  EXPECT_EQ(shop->GetSellStatusList(), before);

  int cell = 0;
  for (const auto& [index, status] : before) {
    ++cell;
    if (shop->GetShopInfoByIndex(status.infoIndex)->ResourceType == ResourceType::mRESOURCE_TYPE_SPAR) break;
  }
  Tap(fmt::format("ui_sell_items_buy@{}:btn_buy", cell));
  Tap("ui_sell_buy_tips:bg_panel.btn_ok");
  Expect("ui_msg_box_modal:bg.scrollview.text", "晶石不够，是否去充值？");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_cancel");
  Settle();
  EXPECT_EQ(shop->GetSellStatusList(), before) << "nothing sold out";
}

// The buy window's description wraps at the width of its list, not at that of the bag's narrower one.
TEST_F(ShopTitleTest, TheBuyWindowsDescriptionSpansItsList) {
  LogIn([](UserSaveData& save) { save.Level = 12; });
  SHOP_NORMAL::Open();
  Tap("ui_sell_items_buy@1:btn_buy");
  Wait("ui_sell_buy_tips:bg_panel.btn_ok");
  const engine::Rect list = BoundsOf("ui_sell_buy_tips:bg_panel.desc_panel.scrollview");
  const engine::Rect text = BoundsOf("ui_items_equip_skill_desc:text");
  EXPECT_GE(text.width, list.width - 40);
  EXPECT_GE(text.x, list.x);
  EXPECT_LE(text.Right(), list.Right());
}

// A shop names itself where every window does, beside the mark at the left of its title bar.
TEST_F(ShopTitleTest, StandsInTheWindowsTitleBar) {
  LogIn([](UserSaveData& save) { save.Level = 12; });
  SHOP_NORMAL::Open();
  Settle();
  Expect("ui_sell_shop:panel.img_title.title", "能源制造");
  const engine::Rect slot = BoundsOf("ui_sell_shop:panel.title");
  const engine::Rect title = BoundsOf("ui_sell_shop:panel.img_title.title");
  EXPECT_DOUBLE_EQ(title.x, slot.x);
  EXPECT_DOUBLE_EQ(title.y, slot.y);
}

}  // namespace
}  // namespace tormelix
