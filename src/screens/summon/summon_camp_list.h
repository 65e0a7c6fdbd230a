// The list that the unit and star-skill tabs of the summon camp share: rows of two cards, the owned and ready groups
// first, then a bar and the locked group. Only the first eight cards are made at once; the others as their rows come
// into view, each into the row where it belongs, so a fling that skips rows keeps the groups in order.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/timer.h"
#include "ui/ui_base.h"

namespace tormelix::engine {
class ScrollView;
}

namespace tormelix::SUMMON_CAMP_LIST_WIDGET {

// A card of either list. A card keeps its node while it is out of a row, so that it can be put back.
class clsCampCard : public UI_BASE::clsUIBase {
 public:
  using clsUIBase::clsUIBase;

  bool IsCProtoRetain() const override { return true; }
  // Tells the guide where the card is, the first time only.
  virtual void SendNewBieMessage() = 0;
  virtual void RefreshEquip() {}
  virtual void Show() { SetVisible(true); }
  virtual void Hide() { SetVisible(false); }
};

// One row of two cards.
class clsSummonCampListWidget : public UI_BASE::clsUIBase {
 public:
  clsSummonCampListWidget() : clsUIBase({.jsonPath = "publish/btn_summon_camp_list.json"}) {}

  bool IsCProtoRetain() const override { return true; }
  bool IsFull() const { return cards_[0] && cards_[1]; }
  // Into the given slot, 0 left and 1 right, or into the first free one. A taken slot changes nothing.
  void AddWidget(const std::shared_ptr<clsCampCard>& card, std::optional<int> slot = {});
  // Hides both cards and takes them out.
  void Clean();
  void SetIndexOfScrollView(int index, bool behindSeparateBar, double separateBarLength);
  int GetIndex() const { return index_; }
  void SendNewBieMessage();
  void RefreshEquipSlots();

 private:
  void OnRelease() override;

  std::shared_ptr<clsCampCard> cards_[2];
  int index_ = 0;
  bool behindSeparateBar_ = false;
  double separateBarLength_ = 0;
};

}  // namespace tormelix::SUMMON_CAMP_LIST_WIDGET

namespace tormelix::SUMMON_TITLE_WIDGET {

// The bar above the locked group. Without a text it keeps the layout's caption.
class clsSummonTitleWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsSummonTitleWidget(std::string text = {})
      : clsUIBase({.jsonPath = "publish/ui_summon_title.json"}), text_(std::move(text)) {}

  bool IsCProtoRetain() const override { return true; }

 private:
  void Init() override;

  std::string text_;
};

}  // namespace tormelix::SUMMON_TITLE_WIDGET

namespace tormelix::SUMMON_CAMP_LIST_WIDGET {

// The shown sequence: `upper` cards above the bar (ready, then owned), `lower` cards below it.
struct ListShape {
  int upper = 0;
  int lower = 0;

  int UpperRows() const { return (upper + 1) / 2; }
  int Rows() const { return UpperRows() + (lower + 1) / 2; }
  bool HasBar() const { return lower > 0; }
  int Count() const { return upper + lower; }
};

// Places the cards of a page into the camp's scroll view. It belongs to the page, whose timers it uses.
class CampList {
 public:
  // The card at a place of the shown sequence, counted from 0; it is made if need be.
  using CardAt = std::function<std::shared_ptr<clsCampCard>(int position)>;
  // Runs when the first eight have been placed and more remain.
  using OnFullBatch = std::function<void()>;

  CampList(clsObject& owner, engine::ScrollView& view, std::string barText);

  // Sets the content up and places the first batch 0.1 s later. Does nothing while a batch is pending.
  void Build(ListShape shape, CardAt cardAt, OnFullBatch onFullBatch);
  bool IsPending() const { return static_cast<bool>(pending_); }
  void CancelPending();
  // Takes every card and row out of the list, and scrolls to the top.
  void Clear();
  // Clears, and releases the rows and the bar.
  void Release();
  void RefreshEquipSlots();

  // For tests: the rows in use, by row number from the top.
  const std::map<int, std::shared_ptr<clsSummonCampListWidget>>& GetRows() const { return rows_; }
  double RowBottom(int row) const;
  double BarBottom() const;

 private:
  void placeFirstBatch();
  void place(int position);
  void placeRow(int row);
  void onScroll();
  std::shared_ptr<clsSummonCampListWidget> rowAt(int row);
  void putBar();

  clsObject& owner_;
  engine::ScrollView& view_;
  std::string barText_;
  ListShape shape_;
  CardAt cardAt_;
  OnFullBatch onFullBatch_;
  TIMER::TimerKey pending_;
  std::map<int, std::shared_ptr<clsSummonCampListWidget>> rows_;
  std::deque<std::shared_ptr<clsSummonCampListWidget>> freeRows_;
  std::set<int> handledRows_;
  std::shared_ptr<SUMMON_TITLE_WIDGET::clsSummonTitleWidget> bar_;
  bool barPlaced_ = false;
  int placed_ = 0;
};

inline constexpr int kFirstBatch = 8;
inline constexpr int kRowsPerScroll = 6;

}  // namespace tormelix::SUMMON_CAMP_LIST_WIDGET
