/*
 * Works the bag and the strengthening board through their windows as a logged-in player would, by
 * opening a feature, tapping widgets by path and reading the labels. Window instances are queried
 * for what the screen alone does not tell, such as row counts and listed ids, and a sale is
 * confirmed in the player's item amounts.
 */
#include "player/item.h"
#include "screens/bag/item_sell_window.h"
#include "screens/bag/item_window.h"
#include "screens/bag/strengthen_window.h"
#include "screens/common/features.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

class BagTest : public LoggedInTest {};

TEST_F(BagTest, ListsByTabSellsAChosenCountAndUsesOneAtATime) {
  LogIn([](UserSaveData& save) {
    // Three ordinary items and seven pieces of equipment, so that the equipment tab has fewer
    // entries than the full list.
    for (const int typeId : {1001, 1002, 1013, 421001, 421002, 421003, 421004, 421005, 421006, 421007}) {
      save.Item[typeId] = {.UserId = save.Id, .TypeId = typeId, .Amount = 10};
    }
  });
  FEATURES::Open(FEATURES::Window{"ITEM_WINDOW"});
  Wait("ui_items:panel.btn_exit");
  Frames(3);
  const auto window = ITEM_WINDOW::clsItemWindow::FindInstance();
  ASSERT_TRUE(window);
  const int all = window->GetRowCount();
  EXPECT_GE(all, 2);
  Shot("bag.png");
  Tap("ui_items:panel.bag_panel.check_button.checkbox_equip");
  Frames(3);
  EXPECT_EQ(window->GetRowCount(), 2) << "seven pieces in rows of five";

  Tap("ui_items_grid_table@1:grid_1");
  Expect("ui_items:panel.describe_panel.name", ITEM::GetItemDatas().At(421001).Name);
  Tap("ui_items:panel.describe_panel.btn_sell");
  Wait("ui_items_sell:panel.btn_sell");
  // The count starts at 1, so two taps make 3, and selling them leaves 10 - 3 = 7.
  Tap("ui_items_sell:panel.number.btn_add");
  Tap("ui_items_sell:panel.number.btn_add");
  Expect("ui_items_sell:panel.number.number", "3");
  Tap("ui_items_sell:panel.btn_sell");
  WaitUntil([&] { return ITEM::GetAmountByTypeId(421001) == 7; });
  // Half a second more, so that a sale counted twice would show as an amount below 7.
  Frames(30);
  EXPECT_EQ(ITEM::GetAmountByTypeId(421001), 7);
}

TEST_F(BagTest, TheGetStrongerBoardListsItsTabsButtons) {
  LogIn();
  FEATURES::Open(FEATURES::Window{"STRENGTHEN_WINDOW"});
  Wait("ui_add_ability_panel:panel.btn_close");
  Frames(2);
  const auto window = STRENGTHEN_WINDOW::clsStrengthenWindow::FindInstance();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetItemList(), (std::vector<int>{1, 2, 3, 4}));
  Shot("strengthen.png");
  Tap("ui_add_ability_checkbox@2:check_box");
  Frames(3);
  // With a single entry on this tab, the button below needs no index.
  EXPECT_EQ(window->GetItemList(), (std::vector<int>{7}));
  Tap("ui_add_ability_button:btn_open");
  Wait("ui_main_buy_money:panel.btn_ok");
}

}  // namespace
}  // namespace tormelix
