/*
 * Builds a board from two tables: a checkbox tab for each row of the tab table, and under it the
 * chosen tab's items, two to a line. Activating a tab stores its id and rebuilds the grid, which
 * asks GetItemList what the player's level allows. Each line makes its own buttons, and a tap on
 * one enters the screen that its row describes.
 */
#include "screens/bag/strengthen_window.h"

#include "core/import.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "player/user.h"
#include "screens/common/gameplay_entry.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/shared_features.h"

namespace tormelix::STRENGTHEN_WINDOW {
namespace {

constexpr std::string_view kGrid = "panel.panel.scrollview";
constexpr std::string_view kTabs = "panel.scrollview_checkbox";

}  // namespace

void clsStrengthenItem::Init() {
  clsUIBase::Init();
  const StrengthenItemRow* row = getItemInfo(id_);
  if (!row) return;
  auto& button = Child<engine::Button>("btn_open");
  button.SetImage(fmt::format("publish/ui/add_ability/{}_1.png", row->IconName));
  button.SetPressedImage(fmt::format("publish/ui/add_ability/{}_2.png", row->IconName));
  // The callback keeps a pointer into the imported table and not a copy, so the row must outlive
  // the button.
  SetBtnClickedCB("btn_open", [row] {
    UNIVERSE::EnterGameplayScene({.Name = row->Name,
                                  .LevelRequirement = row->LevelRequirement,
                                  .CutScene = row->OpenWith == 1,
                                  .DoTouch = row->DoTouch});
  });
}

void clsStrengthenItemList::Init() {
  clsUIBase::Init();
  AddChildByPath("button_1", New<clsStrengthenItem>(first_));
  if (second_) {
    AddChildByPath("button_2", New<clsStrengthenItem>(*second_));
  } else {
    // The last line of an odd list has no second item, so that place is hidden.
    SetVisible("button_2", false);
  }
}

void clsStrengthenWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
  RemoveChildByPath(kTabs);
  tabs_ = TAB::CreateController();
  for (const auto& [tabId, tab] : getTabInfoMap()) {
    const auto item = AddChildByPath(kTabs, New<clsCheckBoxItem>());
    item->SetLabelText("check_box.text", tab.Name);
    const auto made = TAB::CreateTab(*tabs_, item->Child("check_box"), nullptr, std::to_string(tabId));
    // The id is copied into the callback, because the loop's binding is gone by the time a tab is
    // activated.
    AddEventListener(*made, TAB::EVENT_AFTER_ACTIVE, [this, id = tabId] {
      tabId_ = id;
      rebuildGrid();
    });
  }
  Child<engine::ScrollView>(kTabs).FitContent();
  // Comes after the listeners are attached, since it is the activation that fills the grid for the
  // first time.
  if (!tabs_->GetTabs().empty()) tabs_->SelectTab(*tabs_->GetTabs().front());
}

void clsStrengthenWindow::OnRelease() {
  clsWindowBase::OnRelease();
  ReleaseAndReset(tabs_);
}

// A tab id that the table lacks gives an empty list, and an item id without a row is skipped. A
// requirement equal to the level passes: at level 20, items that need 10, 30 and 20 leave the
// first and the third.
std::vector<int> clsStrengthenWindow::GetItemList() const {
  std::vector<int> items;
  const StrengthenTabRow* tab = getTabInfoMap().Find(tabId_);
  if (!tab) return items;
  const int level = USER::GetPlayer().GetLevel();
  for (const int itemId : tab->ItemList) {
    if (const StrengthenItemRow* row = getItemInfo(itemId); row && row->LevelRequirement <= level) {
      items.push_back(itemId);
    }
  }
  return items;
}

void clsStrengthenWindow::rebuildGrid() {
  RemoveChildByPath(kGrid);
  const std::vector<int> items = GetItemList();
  for (size_t i = 0; i < items.size(); i += 2) {
    // Five items make the pairs 0 and 1, 2 and 3, then 4 alone.
    const std::optional<int> second = i + 1 < items.size() ? std::optional(items[i + 1]) : std::nullopt;
    AddChildByPath(kGrid, New<clsStrengthenItemList>(items[i], second));
  }
  Child<engine::ScrollView>(kGrid).FitContent();
}

const Sheet<int, StrengthenTabRow>& getTabInfoMap() { return GImport<StrengthenTable>().Tab; }

const StrengthenItemRow* getItemInfo(int itemId) { return GImport<StrengthenTable>().Item.Find(itemId); }

void Init() {
  FEATURES::Register(FEATURES::Window{"STRENGTHEN_WINDOW"}, [] { WINDOW_BASE::Open<clsStrengthenWindow>(); });
  // The summon camp's star-skill tab, as a window that a table can name.
  FEATURES::Register(FEATURES::kSummonCampStarSkill, [] { FEATURES::Open(FEATURES::kSummonCampTab, "starskill"); });
}

}  // namespace tormelix::STRENGTHEN_WINDOW
