// The prize grid of the lottery's result: cells that jump from one point into their slots, one by one, each new hero
// revealed before its cell lands, and the description of an item while its cell is held.
#pragma once

#include <functional>

#include "screens/common/item_float_desc_widget.h"
#include "ui/ui_base.h"

namespace tormelix::LOTTERY_ITEM_DISPLAY {

struct ItemTouch {
  int Item = 0;
};
inline constexpr EventType<ItemTouch> EVENT_TOUCH_BEGAN{"EVENT_TOUCH_BEGAN"};
inline constexpr EventType<ItemTouch> EVENT_TOUCH_ENDED{"EVENT_TOUCH_END"};

inline constexpr int kDescTag = 9999987;
inline constexpr double kJumpSeconds = 0.4;
inline constexpr double kJumpHeight = 50;

// One prize: its cell, its name and, from quality 3 up, a glow behind it.
class clsLotteryItem : public UI_BASE::clsUIBase {
 public:
  clsLotteryItem(int itemType, int amount);

  int GetItemType() const { return itemType_; }
  int GetAmount() const { return amount_; }

 private:
  void Init() override;

  int itemType_;
  int amount_;
};

// Where each of n cells of one size stands: in ⌈n / 2⌉ columns, the first row on top.
struct GridShape {
  int columns = 0;
  int rows = 0;
  engine::Size size;

  // Of cell i, counting from 1, by its bottom left corner.
  engine::Vec2 SlotOf(int i, engine::Size cell) const;
};
GridShape ShapeOf(int count, engine::Size cell);

class clsItemGridWidget : public PROTO::clsProto {
 public:
  // The descriptions go into `descOwner` (the grid's own node when null) at that z order.
  clsItemGridWidget(engine::Node* descOwner, int zOrder) : descOwner_(descOwner), zOrder_(zOrder) {}

  // Builds the cells from the display list, and lets them land from `startPos` one by one; a hero among the prizes is
  // revealed first. The callback runs once the last has landed, or at once when there is none.
  void MoveShowItems(engine::Vec2 startPos, const ItemPairList& prizeList, const ItemPairList& displayList,
                     std::function<void()> callback);

  engine::Size GetSize() const { return size_; }
  std::optional<ObjectId> GetHoverObjId() const { return hoverObjId_; }

 private:
  void Init() override;
  void OnRelease() override;

  void step(size_t k);
  void move(size_t k);
  void showDesc(const clsLotteryItem& cell);
  void hideDesc(const clsLotteryItem& cell);
  engine::Node& descOwner() const { return descOwner_ ? *descOwner_ : GetCProto(); }

  engine::Node* descOwner_;
  int zOrder_;
  engine::Size size_;
  GridShape shape_;
  std::vector<std::shared_ptr<clsLotteryItem>> cells_;
  ItemPairList prizes_;
  ItemPairList display_;
  std::function<void()> callback_;
  std::shared_ptr<ITEM_FLOAT_DESC_WIDGET::clsFloatDescWidget> desc_;
  std::optional<ObjectId> hoverObjId_;
};

std::shared_ptr<clsItemGridWidget> Create(engine::Node* descOwner, int zOrder);

}  // namespace tormelix::LOTTERY_ITEM_DISPLAY
