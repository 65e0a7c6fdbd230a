/*
 * Shows one of four maps inside the camp's shared list, chosen by sub tabs in the race map panel.
 * TabActive() prepares the list and selects "hero"; the sub tab events then create and release the
 * map widget. One slot, page_, holds whichever map is shown.
 */
#include "screens/summon/summon_tab_map.h"

#include "engine/widgets/scroll_view.h"
#include "screens/summon/hero_map_common_widget.h"
#include "ui/widget/tab.h"

namespace tormelix::SUMMON_TAB_MAP {
namespace {

struct SubTab {
  std::string_view name;
  std::string_view button;
  std::string_view layout;
};
constexpr SubTab kSubTabs[] = {
    {"hero", "check_btn_hero", "publish/ui_hero_map_hero.json"},
    {"ruradu", "check_btn_ren", "publish/ui_hero_map_ren.json"},
    {"roraved", "check_btn_shen", "publish/ui_hero_map_shen.json"},
    {"vira", "check_btn_chong", "publish/ui_hero_map_chong.json"},
};

}  // namespace

void clsSummonTabMap::Init() {
  clsCampPage::Init();
  SUMMON_CAMP_WINDOW::clsSummonCampWindow& camp = GetParent();
  controller_ = TAB::CreateController();
  for (const SubTab& sub : kSubTabs) {
    const std::string button = fmt::format("{}.{}", SUMMON_CAMP_WINDOW::kRaceMapPanel, sub.button);
    const auto tab = TAB::CreateTab(*controller_, camp.Child(button), nullptr, std::string(sub.name));
    // The layout path is copied into the listener as a string, so the listener does not depend on
    // the table's view.
    AddEventListener(*tab, TAB::EVENT_AFTER_ACTIVE,
                     [this, layout = std::string(sub.layout)] { onSubTabActive(layout); });
    AddEventListener(*tab, TAB::EVENT_AFTER_INACTIVE, [this] { onSubTabInactive(); });
  }
}

void clsSummonTabMap::OnRelease() {
  // The map goes before the controller, so a sub tab event raised while the controller is released
  // finds the slot empty.
  ReleaseAndReset(page_);
  ReleaseAndReset(controller_);
  clsCampPage::OnRelease();
}

void clsSummonTabMap::TabActive() {
  SUMMON_CAMP_WINDOW::clsSummonCampWindow& camp = GetParent();
  camp.ShowSidePanel(SUMMON_CAMP_WINDOW::clsSummonCampWindow::SidePanel::kRaceMap);
  auto& view = camp.Child<engine::ScrollView>(SUMMON_CAMP_WINDOW::kScrollView);
  // Content as large as the view leaves nothing to scroll and replaces the size that another tab
  // may have set on the shared list.
  view.SetContentSize(view.GetSize());
  SelectTabByName("hero");
}

void clsSummonTabMap::SelectTabByName(std::string_view name) {
  const TAB::clsTab* focused = controller_->GetFocused();
  if (focused && focused->GetName() == name) return;
  controller_->SelectTabByName(name);
}

void clsSummonTabMap::onSubTabActive(const std::string& layout) {
  // A held map blocks a new one, so when sub tabs change, onSubTabInactive() must have emptied the
  // slot before this runs.
  if (page_) return;
  auto& list = GetParent().Child<engine::ScrollView>(SUMMON_CAMP_WINDOW::kScrollView);
  page_ = HERO_MAP_COMMON_WIDGET::Create(*this, layout);
  page_->FitTo(list.GetSize());
  page_->SetPosition({0, 0});
  page_->AddTo(list);
}

void clsSummonTabMap::onSubTabInactive() {
  // Moving the map out empties the slot at once, ready for the next sub tab, and a repeated call
  // does nothing.
  if (const auto page = std::move(page_)) {
    page->RemoveFromParent();
    page->Release();
  }
}

}  // namespace tormelix::SUMMON_TAB_MAP
