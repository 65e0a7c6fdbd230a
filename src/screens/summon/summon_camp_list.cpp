/*
 * Lays a page's cards out in a scroll view as numbered rows of two, a first batch after a short
 * delay and the rest as the view scrolls. Build stores the shape and callbacks and starts the
 * timer; the batch places cards by position, then installs the handler that fills later rows
 * through onScroll and placeRow. Both routes end in place, which turns a position into a row and a
 * slot. Clear has to run before a list is built again, because Build resets no rows or counters
 * itself; the emptied rows stay in a pool for rowAt.
 */
#include "screens/summon/summon_camp_list.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/scroll_view.h"
#include "screens/summon/summon_camp_window.h"

namespace tormelix::SUMMON_CAMP_LIST_WIDGET {
namespace {

using SUMMON_CAMP_WINDOW::scrollItemLength;
using SUMMON_CAMP_WINDOW::separateBarLength;

constexpr double kFirstBatchDelay = 0.1;
constexpr std::string_view kSlots[] = {"camp_1", "camp_2"};

}  // namespace

// IsFull has ruled out two taken slots, so the fallback always lands on a free one, left before
// right.
void clsSummonCampListWidget::AddWidget(const std::shared_ptr<clsCampCard>& card, std::optional<int> slot) {
  if (!card || IsFull()) return;
  const int index = slot.value_or(cards_[0] ? 1 : 0);
  if (cards_[index]) return;
  cards_[index] = card;
  card->AddTo(Child<engine::Node>(kSlots[index]));
}

void clsSummonCampListWidget::Clean() {
  for (auto& card : cards_) {
    if (!IsAlive(card)) continue;
    card->Hide();
    // Taken out without cleanup, so the node survives and place can put the same card into another
    // row later.
    card->RemoveFromParent(engine::Cleanup::No);
    card.reset();
  }
}

void clsSummonCampListWidget::SetIndexOfScrollView(int index, bool behindSeparateBar, double separateBarLength) {
  index_ = index;
  behindSeparateBar_ = behindSeparateBar;
  separateBarLength_ = separateBarLength;
}

void clsSummonCampListWidget::SendNewBieMessage() {
  for (const auto& card : cards_) {
    if (IsAlive(card)) card->SendNewBieMessage();
  }
}

void clsSummonCampListWidget::RefreshEquipSlots() {
  for (const auto& card : cards_) {
    if (IsAlive(card)) card->RefreshEquip();
  }
}

void clsSummonCampListWidget::OnRelease() {
  // The cards are shared with whoever supplied them, so they are detached before the row itself is
  // released.
  Clean();
  clsUIBase::OnRelease();
}

}  // namespace tormelix::SUMMON_CAMP_LIST_WIDGET

namespace tormelix::SUMMON_TITLE_WIDGET {

void clsSummonTitleWidget::Init() {
  clsUIBase::Init();
  if (!text_.empty()) SetLabelText("title", text_);
}

}  // namespace tormelix::SUMMON_TITLE_WIDGET

namespace tormelix::SUMMON_CAMP_LIST_WIDGET {

CampList::CampList(clsObject& owner, engine::ScrollView& view, std::string barText)
    : owner_(owner), view_(view), barText_(std::move(barText)) {}

void CampList::Build(ListShape shape, CardAt cardAt, OnFullBatch onFullBatch) {
  if (IsPending()) return;
  shape_ = shape;
  cardAt_ = std::move(cardAt);
  onFullBatch_ = std::move(onFullBatch);
  const double height = shape.Rows() * scrollItemLength + (shape.HasBar() ? separateBarLength : 0);
  view_.SetContentSize({view_.GetSize().width, height});
  pending_ = TIMER::ObjCallOnce(&owner_, kFirstBatchDelay, [this] {
    // Reset before anything is placed, so that code called from here already finds the list no
    // longer pending.
    pending_ = {};
    placeFirstBatch();
  });
}

void CampList::CancelPending() {
  if (IsPending()) TIMER::ObjRemoveTimer(&owner_, pending_);
  pending_ = {};
}

void CampList::placeFirstBatch() {
  // Counts cards placed, not positions tried: a null card or one already in a row lets the loop
  // reach further. With five cards it runs to the end of the shape, and no scroll handler is
  // needed since every position has been tried.
  for (int position = 0; position < shape_.Count() && placed_ < kFirstBatch; ++position) place(position);
  if (placed_ < kFirstBatch) return;
  view_.JumpToPercent(0);
  view_.SetScrollHandler([this](engine::ScrollView&, engine::ScrollEvent event) {
    if (event == engine::ScrollEvent::Scrolling) onScroll();
  });
  // A view taller than four rows shows more than the batch before anything scrolls.
  onScroll();
  if (onFullBatch_) onFullBatch_();
}

// The content may be taller than its rows when they do not fill the view: rows stand from its top.
double CampList::RowBottom(int row) const {
  // y runs up from the bottom of the content, and rows count from 1 at the top. With rows of 100,
  // a bar of 40, three rows above it, two below and a height of 540, row 3 stands at 240, the bar
  // at 200, row 4 at 100 and row 5 at 0.
  const double height = view_.GetContentSize().height;
  const bool belowBar = shape_.HasBar() && row > shape_.UpperRows();
  return height - row * scrollItemLength - (belowBar ? separateBarLength : 0);
}

double CampList::BarBottom() const {
  return view_.GetContentSize().height - shape_.UpperRows() * scrollItemLength - separateBarLength;
}

std::shared_ptr<clsSummonCampListWidget> CampList::rowAt(int row) {
  if (const auto found = rows_.find(row); found != rows_.end()) return found->second;
  std::shared_ptr<clsSummonCampListWidget> widget;
  if (!freeRows_.empty()) {
    // A pooled row is empty but hidden, and still has its old number and position, so all of these
    // are set again below.
    widget = std::move(freeRows_.front());
    freeRows_.pop_front();
  } else {
    widget = New<clsSummonCampListWidget>();
  }
  const bool aboveBar = shape_.HasBar() && row <= shape_.UpperRows();
  widget->SetIndexOfScrollView(row, aboveBar, aboveBar ? separateBarLength : 0);
  widget->SetPosition({0, RowBottom(row)});
  widget->SetVisible(true);
  widget->AddTo(view_, row);
  rows_.emplace(row, widget);
  return widget;
}

void CampList::putBar() {
  if (barPlaced_) return;
  if (!bar_) bar_ = New<SUMMON_TITLE_WIDGET::clsSummonTitleWidget>(barText_);
  bar_->SetPosition({0, BarBottom()});
  bar_->SetVisible(true);
  bar_->AddTo(view_, static_cast<int>(rows_.size()) + 1);
  barPlaced_ = true;
}

// The ready and owned cards run on in the same rows; the locked ones start a row of their own under the bar.
void CampList::place(int position) {
  // With five upper and three lower cards, position 4 goes to row 3 on the left and leaves the
  // right slot empty. Position 5 is the first locked one: inGroup is 0 and the row 0 / 2 + 1 + 3 =
  // 4.
  const bool locked = position >= shape_.upper;
  const int inGroup = locked ? position - shape_.upper : position;
  const int row = inGroup / 2 + 1 + (locked ? shape_.UpperRows() : 0);
  const std::shared_ptr<clsCampCard> card = cardAt_(position);
  // A card with a parent already stands in a row. The first batch does not enter its rows in
  // handledRows_, so onScroll offers them again, and this test keeps their cards from being placed
  // and counted twice.
  if (!card || card->GetCProto().GetParent()) return;
  if (locked) putBar();
  const auto widget = rowAt(row);
  widget->AddWidget(card, inGroup % 2);
  // Comes after the row has joined the view, because a card reports its place in world
  // coordinates.
  widget->SendNewBieMessage();
  ++placed_;
  card->Show();
}

void CampList::placeRow(int row) {
  // The reverse of place, run once for a row until Clear. With five upper and three lower cards,
  // row 4 starts at 5 + (4 - 3 - 1) * 2 = 5 and row 5 at 7, where end = 8 cuts off the second
  // slot.
  if (!handledRows_.insert(row).second) return;
  const int upperRows = shape_.UpperRows();
  const int first = row <= upperRows ? (row - 1) * 2 : shape_.upper + (row - upperRows - 1) * 2;
  const int end = row <= upperRows ? shape_.upper : shape_.Count();
  for (int position = first; position < std::min(first + 2, end); ++position) place(position);
}

// Every row from six above the lower edge of the view down to it, from the top, so that they fill in their order.
void CampList::onScroll() {
  const double viewHeight = view_.GetSize().height, contentHeight = view_.GetContentSize().height;
  // scrolled is 0 at the top of the list, so edge is the distance from the top of the content down
  // to the lower edge of the view.
  const double scrolled = view_.GetContentPosition().y + (contentHeight - viewHeight);
  const double edge = viewHeight + scrolled;
  const double upperHeight = shape_.UpperRows() * scrollItemLength;
  int bottomRow = static_cast<int>(std::ceil(edge / scrollItemLength));
  // The bar shifts the lower rows, so they are counted from beneath it. With rows of 100, three
  // upper rows and a bar of 40, edge 450 gives 3 + ceil(110 / 100) = 5; while the edge is still
  // within the bar, max keeps the result at 3.
  if (shape_.HasBar() && edge > upperHeight) {
    bottomRow = shape_.UpperRows() +
                static_cast<int>(std::ceil(std::max(0.0, edge - upperHeight - separateBarLength) / scrollItemLength));
  }
  bottomRow = std::min(bottomRow, shape_.Rows());
  for (int row = std::max(1, bottomRow - kRowsPerScroll + 1); row <= bottomRow; ++row) placeRow(row);
}

void CampList::Clear() {
  CancelPending();
  // The handler goes first, so that the jump to the top cannot fill rows that are about to be
  // taken down.
  view_.SetScrollHandler({});
  view_.JumpToPercent(0);
  for (auto& [index, row] : rows_) {
    row->Clean();
    row->SetVisible(false);
    row->RemoveFromParent(engine::Cleanup::No);
    freeRows_.push_back(row);
  }
  rows_.clear();
  handledRows_.clear();
  if (barPlaced_) {
    bar_->SetVisible(false);
    bar_->RemoveFromParent(engine::Cleanup::No);
    barPlaced_ = false;
  }
  placed_ = 0;
  shape_ = {};
}

void CampList::Release() {
  // Clear moves the rows in use to freeRows_, so the loop below reaches them as well as the pooled
  // ones.
  Clear();
  for (auto& row : freeRows_) row->Release();
  freeRows_.clear();
  ReleaseAndReset(bar_);
}

void CampList::RefreshEquipSlots() {
  for (const auto& [index, row] : rows_) row->RefreshEquipSlots();
}

}  // namespace tormelix::SUMMON_CAMP_LIST_WIDGET
