// The square that shows an item on the screens outside battle. It draws what it is given, and reports touches back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/tables/item_table.h"
#include "screens/common/item_face.h"

namespace tormelix::ITEM_WINDOW {

// 96 square, anchored at its bottom left.
class clsItemGrid : public ItemFace {
 public:
  using Action = std::function<void()>;
  struct OCI {
    std::string ItemIcon = {};  // Under "publish/icons/".
    int ItemQuality = 1;
    int ItemAmount = 0;
    // Says whether it is a fragment; when absent, the row of `typeId` does.
    std::optional<ItemType> itemType = {};
    std::optional<int> typeId = {};
    // With both, the cell is scaled to that size.
    std::optional<double> width = {};
    std::optional<double> height = {};
    Action Callback = {};
    Action TouchBeginCallback = {};
    Action TouchCancelCallback = {};
    Action TouchMovedCallback = {};
    // It takes touches even without an amount.
    bool touchIcon = false;
  };

  explicit clsItemGrid(OCI oci) : oci_(std::move(oci)) {}

  // With none, the cell shows no number and takes no touches.
  void UpdateAmount(int number);
  void SetTouchEnabled(bool enabled);
  // Replaces the four callbacks of the creation info. Any may be empty.
  void ResetBtnTouchEndedEvent(Action began, Action ended, Action canceled);

 protected:
  void Init() override;

 private:
  void relay(engine::TouchPhase phase, Action action);

  OCI oci_;
};

// The creation info of an item as its row describes it, scaled to a square of `side` if that is given.
clsItemGrid::OCI GridInfoOf(int typeId, int amount = 0, std::optional<double> side = {});

// The description of an item or a skill: a paragraph 320 wide, as high as its text.
class clsItemDesc : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    std::string text;
    // Where the text wraps; the layout's own width, made for the bag's panel, when absent.
    std::optional<double> width;
  };

  explicit clsItemDesc(OCI oci);

 private:
  void Init() override;

  std::string text_;
  std::optional<double> width_;
};

}  // namespace tormelix::ITEM_WINDOW
