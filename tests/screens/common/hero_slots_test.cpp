/*
 * Checks how a hero's equipment slot is judged from the hero's quality and level and the contents
 * of the player's bag. The first case runs a table of bags through EvaluateSlot and compares state
 * and mark; the second follows the small card mark from nothing, to a held piece, to a worn one.
 */
#include "engine/widgets/widget.h"
#include "player/item.h"
#include "player/role.h"
#include "screens/common/hero_window.h"
#include "support/sample_player.h"
#include "support/screen_test.h"

namespace tormelix {
namespace {

using namespace ROLE_EVOLVE_WINDOW;

class HeroSlotsTest : public ScreenTest {
 protected:
  USER::clsUser& player = LoadSamplePlayer();
  std::shared_ptr<ROLE::clsRole> hero = player.FindRole(1101);

  void Give(const ItemCounts& items) {
    for (const auto& [typeId, amount] : items) ITEM::Load({.UserId = 7, .TypeId = typeId, .Amount = amount});
  }
};

// The captain's first slot is 421003 at quality 1 (no recipe), 412001 at quality 2 (level 10), and at quality 3 the
// potion 413001 = 423001 + 431001 + 412001, where 423001 = 3 x 523001.
TEST_F(HeroSlotsTest, ASlotSaysWhetherItsPieceIsWornHeldComposableOrToBeFound) {
  struct Case {
    int quality;
    int level;
    ItemCounts bag;
    SlotState state;
    SlotMark mark;
  };
  // State and mark vary apart: a held 412001 gives EQUIPMENT_EQUIP at level 1 and at level 10, but
  // the mark goes from unfitted to equip. In the last two rows, having 2 of 523001 where 423001
  // takes 3 turns synthesis into no_equip.
  const Case cases[] = {
      {1, 1, {}, EQUIPMENT_GAINWAY, SlotMark::no_equip},
      {1, 1, {{421003, 1}}, EQUIPMENT_EQUIP, SlotMark::equip},
      {2, 1, {{412001, 1}}, EQUIPMENT_EQUIP, SlotMark::unfitted},
      {2, 10, {{412001, 1}}, EQUIPMENT_EQUIP, SlotMark::equip},
      {3, 20, {}, EQUIPMENT_COMPOSITION, SlotMark::no_equip},
      {3, 20, {{423001, 1}, {431001, 1}, {412001, 1}}, EQUIPMENT_COMPOSITION, SlotMark::synthesis},
      // A short material whose own recipe the bag covers.
      {3, 20, {{523001, 3}, {431001, 1}, {412001, 1}}, EQUIPMENT_COMPOSITION, SlotMark::synthesis},
      {3, 20, {{523001, 2}, {431001, 1}, {412001, 1}}, EQUIPMENT_COMPOSITION, SlotMark::no_equip},
  };
  for (const Case& c : cases) {
    // The items are copied out first, so that setting amounts to 0 cannot disturb a loop over the
    // player's own list. Emptying the bag keeps one case from feeding the next.
    std::vector<std::shared_ptr<ITEM::clsItem>> held;
    for (const auto& entry : player.GetItemList()) held.push_back(entry.second);
    for (const auto& item : held) item->SetAmount(0);
    Give(c.bag);
    hero->SetQuality(c.quality);
    hero->SetLevel(c.level);
    const int equipmentId = hero->GetConfig().EquipmentInfo.at(c.quality).at(1);
    const SlotVerdict verdict = EvaluateSlot(*hero, 1, equipmentId);
    EXPECT_EQ(verdict.state, c.state) << c.quality << " " << c.level << " " << c.bag.size();
    EXPECT_EQ(verdict.mark, c.mark) << c.quality << " " << c.level << " " << c.bag.size();
  }
}

TEST_F(HeroSlotsTest, ACardMarkShowsTheWornPieceOrWhatCanBeDoneNow) {
  engine::Image image(GetDirector());
  const int equipmentId = hero->GetConfig().EquipmentInfo.at(1).at(2);
  // Builds a new widget at each call, so the state follows the bag and the hero as they are then.
  // The image lives outside and keeps the visibility that the last widget gave it.
  auto mark = [&] {
    return HERO_EQUIP_GRID_S_WIDGET::clsHeroEquipGridSWidget(
               {.EquipmentID = equipmentId, .EquipPos = 2, .RoleObj = hero, .C_Image = &image})
        .GetState();
  };
  EXPECT_EQ(mark(), "no_equip");
  EXPECT_FALSE(image.IsVisible());
  Give({{equipmentId, 1}});
  // A piece that is held but not yet worn reads "synthetic" here; "equip" is the state once the
  // hero wears it.
  EXPECT_EQ(mark(), "synthetic");
  EXPECT_TRUE(image.IsVisible());
  hero->Wear({.SId = "p", .UserId = 7, .RoleId = 1101, .TypeId = equipmentId, .EquipPos = 2});
  EXPECT_EQ(mark(), "equip");
}

}  // namespace
}  // namespace tormelix
