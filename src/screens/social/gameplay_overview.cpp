/*
 * Builds a window of gameplay tiles from the overview table, in rows of up to four, and leads from
 * a tile into its gameplay. The window groups the table's ids by type and gives each run of ids to
 * a list widget, which makes one tile per id. A tile reads its pictures from the table by id,
 * follows the player's level, and closes the window through a weak reference. ShowTile finds a
 * tile's button again from the same sorted ids, scrolling its row into view.
 */
#include "screens/social/gameplay_overview.h"
#include "screens/common/guide_targets.h"

#include <algorithm>

#include "content/tables/universe_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "engine/widgets/scroll_view.h"
#include "player/user.h"
#include "screens/common/features.h"
#include "screens/common/gameplay_entry.h"
#include "screens/common/guide_anchors.h"

namespace tormelix::GAMEPLAY_OVERVIEW_WINDOW {
namespace {

constexpr size_t kTilesARow = 4;
constexpr int kTileZOrder = 10;

// The result is dereferenced unchecked, so the id must be one that the table holds. The window
// meets this by taking its ids from the table itself.
const GameplayOverviewRow& rowOf(int gameplayId) {
  return *GImport<UniverseTable>().getGameplayOverviewInfo(gameplayId);
}

}  // namespace

clsGameplayEntryWidget::clsGameplayEntryWidget(int gameplayId, clsGameplayOverviewWindow& parentWindow)
    : clsUIBase({.jsonPath = "publish/ui_main_directory_entry.json"}),
      GameplayId(gameplayId),
      parentWindow_(Ref(&parentWindow)) {}

void clsGameplayEntryWidget::Init() {
  clsUIBase::Init();
  SetImage("btn_touch.img_icon", rowOf(GameplayId).IconPath);
  showName();
  SetBtnClickedCB("btn_touch", [this] { onTouch(); });
  AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
    if (update.key == "Level") showName();
  });
}

void clsGameplayEntryWidget::showName() {
  const GameplayOverviewRow& row = rowOf(GameplayId);
  // The required level itself counts as open: with a requirement of 20, level 19 shows
  // NotOpenTextPath and level 20 shows TextIcon.
  const bool isOpen = USER::GetPlayer().GetLevel() >= row.LevelRequirement;
  SetImage("btn_touch.img_text", isOpen ? row.TextIcon : row.NotOpenTextPath);
}

void clsGameplayEntryWidget::onTouch() {
  // The callback holds the window weakly, so it does nothing if the window has gone by the time it
  // runs.
  UNIVERSE::EnterGameplayScene(rowOf(GameplayId), [window = parentWindow_] {
    if (const auto open = window.lock()) open->Close();
  });
}

clsGameplayListWidget::clsGameplayListWidget(std::vector<int> gameplayIdArray, clsGameplayOverviewWindow& parentWindow)
    : clsUIBase({.jsonPath = "publish/ui_main_directory_list.json"}),
      GameplayIdArray(std::move(gameplayIdArray)),
      parentWindow_(parentWindow) {}

void clsGameplayListWidget::Init() {
  clsUIBase::Init();
  // The tiles are made in this order, so a position in GameplayIdArray is also the position in
  // tiles_. ShowTile relies on that, and the array must not be reordered afterwards.
  std::ranges::sort(GameplayIdArray);
  for (size_t i = 0; i < GameplayIdArray.size(); ++i) {
    // The layout's places count from 1: a run of three ids fills entry_1 to entry_3.
    tiles_.push_back(AddChildByPath(fmt::format("entry_{}", i + 1),
                                    New<clsGameplayEntryWidget>(GameplayIdArray[i], parentWindow_), kTileZOrder,
                                    ENTRY_IN_LIST_TAG));
  }
}

engine::Widget* clsGameplayListWidget::GetTileButton(size_t position) const {
  return position < tiles_.size() ? &tiles_[position]->Child("btn_touch") : nullptr;
}

clsGameplayOverviewWindow::clsGameplayOverviewWindow()
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Directory::kLayout),
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}) {}

void clsGameplayOverviewWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("btn_close");
  GUIDE_ANCHORS::Register(*this);
  for (int group = 1; group <= GAMEPLAY_TOTAL_TYPE_NUMBER; ++group) {
    std::vector<int> ids;
    for (const auto& [id, row] : GImport<UniverseTable>().getAllGameplayOverviewInfo()) {
      if (static_cast<int>(row.GameType) == group) ids.push_back(id);
    }
    std::ranges::sort(ids);
    // Each type starts a row of its own. Six ids of one type make a row of four and a row of two,
    // the min stopping the second at the end of the list. A type without ids makes no row.
    for (size_t from = 0; from < ids.size(); from += kTilesARow) {
      std::vector<int> run(ids.begin() + static_cast<std::ptrdiff_t>(from),
                           ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), from + kTilesARow)));
      rows_.push_back(AddChildByPath("panel", New<clsGameplayListWidget>(std::move(run), *this)));
    }
  }
}

// The list is scrolled only as far as it takes to show the whole row of the tile.
engine::Widget* clsGameplayOverviewWindow::ShowTile(int gameplayId) {
  auto* list = dynamic_cast<engine::ScrollView*>(GetChildByPath("panel"));
  for (const std::shared_ptr<clsGameplayListWidget>& row : rows_) {
    const auto at = std::ranges::find(row->GameplayIdArray, gameplayId);
    if (!list || at == row->GameplayIdArray.end()) continue;
    // In the list's own units, the window being drawn at any scale.
    const engine::Rect world = row->GetCProto().GetWorldBounds();
    const double bottom = list->ToLocal({world.x, world.y}).y;
    const double top = list->ToLocal({world.x, world.Top()}).y;
    engine::Vec2 content = list->GetContentPosition();
    // At most one of the two shifts applies to a row that fits in the list. A bottom at -30 raises
    // the content by 30; a top at 520 in a list 500 high lowers it by 20. A row already in full
    // view leaves the content where it is.
    if (bottom < 0) content.y -= bottom;
    if (top > list->GetSize().height) content.y -= top - list->GetSize().height;
    list->SetContentPosition(content);
    return row->GetTileButton(static_cast<size_t>(at - row->GameplayIdArray.begin()));
  }
  // Reached when no row holds the id, or when "panel" is not a scroll view.
  return nullptr;
}

void clsGameplayOverviewWindow::afterOpen() {
  clsWindowBase::afterOpen();
  // Reported after the base class has finished its own opening work, so whatever answers the step
  // finds the window open and its rows built.
  HOOK::DoStep(GUIDE_STEP::OpenShop_7);
}

std::shared_ptr<clsGameplayOverviewWindow> Create() { return WINDOW_BASE::Create<clsGameplayOverviewWindow>(); }

void Open() { Create()->Open(); }

void Init() { FEATURES::Register(FEATURES::Window{"GAMEPLAY_OVERVIEW_WINDOW"}, Open); }

}  // namespace tormelix::GAMEPLAY_OVERVIEW_WINDOW
