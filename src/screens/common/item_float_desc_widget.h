// Rewards as rows of item cells, and the tip that describes an item while its cell is held.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "screens/common/item_face.h"

namespace tormelix {

// Item type ids and amounts, in the order in which they are shown.
using ItemPairList = std::vector<std::pair<int, int>>;

namespace ITEM_FLOAT_DESC_WIDGET {

struct ItemTouch {
  int Item = 0;
};
inline constexpr EventType<ItemTouch> EVENT_TOUCH_BEGAN{"EVENT_TOUCH_BEGAN"};
// For a release, a cancel and every move beyond MOVE_DISTANCE, so one press may end many times.
inline constexpr EventType<ItemTouch> EVENT_TOUCH_ENDED{"EVENT_TOUCH_ENDED"};

inline constexpr int DEFAULT_COL_CNT = 5;
inline constexpr double MOVE_DISTANCE = 25;
inline constexpr int TAG_FLOAT_DESC = 9999987;
// Only the tip shows it; no rule holds a count to it.
inline constexpr int ITEM_MAX_COUNT = 999;

// An item of the table with its amount, 96 square. It dispatches the two events.
class clsItemGrid : public ItemFace {
 public:
  struct OCI {
    int ItemType = 0;
    int Amount = 0;
  };

  explicit clsItemGrid(OCI oci) : oci_(oci) {}

  int GetItemType() const { return oci_.ItemType; }
  int GetAmount() const { return oci_.Amount; }
  // Adds to the amount, which pulses.
  void ScaleAmount(int added);
  void SetAmountVisible(bool visible) { SetVisible("number", visible); }
  void SetAmountColor(engine::Color color) { SetColor("number", color); }

 protected:
  void Init() override;

 private:
  OCI oci_;
};

// The tip, anchored at its bottom left. Releasing it takes it off the screen.
class clsFloatDescWidget : public UI_BASE::clsUIBase {
 public:
  clsFloatDescWidget(int itemTypeId, int ownCount);

 private:
  void Init() override;
  void OnRelease() override;

  void fitDescription();

  int itemType_;
  int ownCount_;
};

// A row of cells that grows with them, and shows their tips.
class clsItemGridWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsItemGridWidget(std::string jsonPath = "publish/ui_fight_reward_items.json");

  void AddItems(const ItemPairList& items);
  void AddItemGridByItemType(int itemTypeId, int amount);
  void SetAmountVisible(bool visible);
  // The cells pop in, one after another.
  void PlayAct();

 protected:
  void OnRelease() override;

  // Hangs the cell with that number, from 1, into the layout.
  virtual void Place(std::shared_ptr<clsItemGrid> cell, size_t number);

 private:
  void activeDesc(const clsItemGrid& cell);
  void inactiveDesc(const clsItemGrid& cell);

  std::vector<std::shared_ptr<clsItemGrid>> cells_;
  std::shared_ptr<clsFloatDescWidget> tip_;
  ObjectId hoverObjId_ = 0;
};

// A row of ten fixed slots, 712 by 64, filled from the left.
class clsItemGridWidgetTwo : public clsItemGridWidget {
 public:
  clsItemGridWidgetTwo() : clsItemGridWidget("publish/ui_paotu_sweep_widget.json") {}

 private:
  void Place(std::shared_ptr<clsItemGrid> cell, size_t number) override;
};

std::shared_ptr<clsItemGridWidget> Create();
std::shared_ptr<clsItemGridWidgetTwo> Create2();

// The caller places and releases it.
std::shared_ptr<clsFloatDescWidget> CreateFloatDescWidgetByItemType(int itemTypeId, int ownCount);
// The tip with the player's own count, on the running scene just above `cell`. The caller releases it.
std::shared_ptr<clsFloatDescWidget> ShowFloatDescOver(const engine::Node& cell, int itemTypeId);
// Centred over the cell; but never off the screen, and under the cell when there is no room above.
engine::Vec2 TipPlaceFor(const engine::Rect& cell, engine::Size tip);

// Item type id to amount, in rows of at most `colCnt`.
std::vector<ItemPairList> ItemMapToItem2DimList(const std::map<int, int>& itemMap, int colCnt = DEFAULT_COL_CNT);

}  // namespace ITEM_FLOAT_DESC_WIDGET
}  // namespace tormelix
