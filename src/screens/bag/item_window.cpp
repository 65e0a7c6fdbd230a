/*
 * Shows the player's bag as rows of item cells under four filter tabs, with a panel that describes
 * the chosen item. Activating a tab runs loadList, which gathers the matching items into rows, and
 * loadPage then builds those rows in batches spread over timer calls. A click on a cell calls
 * ActiveDescPanel, which refills the shared panel and its sell and use buttons. Creating or
 * releasing an item reloads the focused tab, while a changed amount just updates the labels
 * through listeners. A batch still waiting on a timer works on the window's pending rows, so its
 * timer is removed before those rows change or the window goes.
 */
#include "screens/bag/item_window.h"

#include "battle/skill/skill.h"
#include "core/event.h"
#include "core/timer.h"
#include "engine/widgets/scroll_view.h"
#include "player/equipment.h"
#include "player/item.h"
#include "player/user.h"
#include "screens/bag/item_sell_window.h"
#include "screens/bag/strengthen_window.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/item_grid.h"
#include "ui/widget/property_info.h"

namespace tormelix::ITEM_WINDOW {
namespace {

// The row's layout needs a holder for each cell, grid_1 to grid_5, because clsItemGridTable::Init
// looks them up by number. With six rows a page, one batch builds at most 30 cells.
constexpr size_t kPerRow = 5;
constexpr size_t kRowsPerPage = 6;
constexpr std::string_view kList = "panel.bag_panel.scrollview_bag";
constexpr std::string_view kDesc = "panel.describe_panel";

struct BagTab {
  std::string_view name;
  std::string_view button;
  std::vector<ItemType> types;  // Empty lets every type through.
};

// Built once and kept for the whole run, so the names and paths can be passed on as views. The
// name ties a tab to its entry: Init gives it to the tab and loadList finds the types by it.
const std::vector<BagTab>& bagTabs() {
  using enum ItemType;
  static const std::vector<BagTab> kTabs = {
      {"all", "panel.bag_panel.check_button.checkbox_all", {}},
      {"equip", "panel.bag_panel.check_button.checkbox_equip", {TYPE_EQUIPMENT, TYPE_EQUIPMENT_PIECE}},
      {"hero", "panel.bag_panel.check_button.checkbox_hero", {TYPE_ROLE_PIECE}},
      {"goods",
       "panel.bag_panel.check_button.checkbox_goods",
       {TYPE_DEFAULT, TYPE_ROLE_EXP, TYPE_ENERGY, TYPE_STARSKILL_DEBRIS, TYPE_TECHNIC_BOOK}}};
  return kTabs;
}

std::string descPath(std::string_view child) { return fmt::format("{}.{}", kDesc, child); }

// A share is shown in hundredths.
std::shared_ptr<PROPERTY_INFO::clsPropBar> propertyRow(const EQUIPMENT::EquipmentPropEntry& entry) {
  const StatsViewRow& info = entry.attr_info;
  // For a percentage, a base of 0.15 is shown as 15; other values stay as they are.
  const double scale = info.Percent ? 100 : 1;
  return PROPERTY_INFO::CreatePropertyInfo(info.Name, entry.attr_value.base * scale, 0, 300, info.Precision,
                                           info.Percent);
}

}  // namespace

void clsItemGridTable::Init() {
  clsUIBase::Init();
  int slot = 1;
  for (const auto& [typeId, item] : row_.Items) {
    const std::string holder = fmt::format("grid_{}", slot++);
    auto info = GridInfoOf(typeId, item->GetAmount(), Child(holder).GetSize().width);
    // The cell holds its item weakly, so a row on screen does not keep an item alive, and a click
    // after the item has gone does nothing.
    info.Callback = [window = row_.Window, weak = std::weak_ptr<ITEM::clsItem>(item)] {
      if (const auto held = weak.lock(); held && window) window->ActiveDescPanel(held);
    };
    const auto cell = AddChildByPath(holder, New<clsItemGrid>(info));
    cells_.push_back(cell);
    AddEventListener(*item, ITEM::EVENT_ITEM_UPDATE,
                     [cell](const ITEM::ItemUpdate& update) { cell->UpdateAmount(update.to); });
  }
}

void clsItemGridTable::OnRelease() {
  cells_.clear();
  row_.Window = nullptr;
  clsUIBase::OnRelease();
}

void clsItemWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_exit");
  USER::clsUser& player = USER::GetPlayer();
  const auto reload = [this](int) {
    // The listeners are added before the controller is made, so there may be no controller or
    // focused tab yet. The event's argument is not needed, since the list is rebuilt from the
    // player.
    if (Controller && Controller->GetFocused()) loadList(Controller->GetFocused()->GetName());
  };
  AddEventListener(player, USER::EVENT_ITEM_CREATE, reload);
  AddEventListener(player, USER::EVENT_ITEM_RELEASE, reload);
  Controller = TAB::CreateController();
  for (const BagTab& tab : bagTabs()) {
    const auto made = TAB::CreateTab(*Controller, Child(tab.button), nullptr, std::string(tab.name));
    AddEventListener(*made, TAB::EVENT_AFTER_ACTIVE, [this, name = tab.name] { loadList(name); });
  }
  // Must come after the listeners above are attached: this first activation is what fills the list
  // on opening.
  Controller->SelectTabByName("all");
}

void clsItemWindow::OnRelease() {
  // Goes first, so that a waiting loadPage cannot run on a window that is being taken down.
  TIMER::ObjRemoveAllTimers(this);
  for (const auto& row : rows_) row->Release();
  rows_.clear();
  descCell_ = nullptr;
  clsWindowBase::OnRelease();
  ReleaseAndReset(Controller);
}

std::string_view clsItemWindow::GetFocusedTab() const {
  return Controller && Controller->GetFocused() ? std::string_view(Controller->GetFocused()->GetName()) : "";
}

// Rebuilds the list from scratch for one tab and clears the description. `tabName` must be a name
// from bagTabs(), since the entry found is used directly.
void clsItemWindow::loadList(std::string_view tabName) {
  // A page of the previous tab may still be waiting; left alone, it would add its rows to the new
  // list.
  TIMER::ObjRemoveAllTimers(this);
  ActiveDescPanel(nullptr);
  RemoveChildByPath(kList);
  rows_.clear();
  auto& list = Child<engine::ScrollView>(kList);
  list.SetBounce(false);
  const auto tab = std::ranges::find(bagTabs(), tabName, &BagTab::name);
  pending_.clear();
  std::map<int, std::shared_ptr<ITEM::clsItem>> row;
  for (const auto& [typeId, item] : USER::GetPlayer().GetItemList()) {
    if (item->GetAmount() <= 0) continue;
    if (!tab->types.empty() && std::ranges::find(tab->types, item->GetConfig().Type) == tab->types.end()) continue;
    row[typeId] = item;
    // A full row is moved out and `row` starts again empty. Twelve matching items give rows of 5,
    // 5 and 2, the last one added after the loop.
    if (row.size() == kPerRow) pending_.push_back(std::exchange(row, {}));
  }
  if (!row.empty()) pending_.push_back(std::move(row));
  height_ = 0;
  loadPage(0);
}

// Builds rows from `first` on, at most kRowsPerPage, then schedules itself for the rest. With 14
// rows the calls start at 0, 6 and 12, and the third schedules nothing. An empty list just fits
// and disables scrolling.
void clsItemWindow::loadPage(size_t first) {
  auto& list = Child<engine::ScrollView>(kList);
  const size_t last = std::min(first + kRowsPerPage, pending_.size());
  for (size_t i = first; i < last; ++i) {
    const auto row = New<clsItemGridTable>({.Items = pending_[i], .Window = this});
    AddChildByPath(kList, row, static_cast<int>(i) + 1);
    rows_.push_back(row);
    height_ += row->GetSize().height;
  }
  list.FitContent();
  // height_ grows over the pages, so scrolling is switched on at the page where the rows first
  // outgrow the view.
  list.SetScrollable(height_ > list.GetSize().height);
  if (last < pending_.size()) TIMER::ObjCallOnce(this, 0, [this, last] { loadPage(last); });
}

// Fills the description for an item, or disables the panel and both buttons for null. The panel is
// reused, so the children of the previous item are removed before new ones go in.
void clsItemWindow::ActiveDescPanel(const std::shared_ptr<ITEM::clsItem>& item) {
  engine::Widget& panel = Child(kDesc);
  // The previous item's listener has to go first, or a change in its amount would overwrite the
  // number shown for the new item.
  EVENT::RemoveEventListener(countListener_);
  countListener_ = {};
  if (!item) {
    panel.SetEnabled(false);
    for (const char* button : {"btn_sell", "btn_use"}) SetUsable(descPath(button), false);
    return;
  }
  panel.SetEnabled(true);
  panel.SetVisible(true);
  shown_ = item;
  const ItemRow& row = item->GetConfig();
  RemoveChildByPath(descPath("item_grid"));
  auto info = GridInfoOf(item->GetTypeId(), 0, 96);
  descCell_ = AddChildByPath(descPath("item_grid"), New<clsItemGrid>(info));
  SetLabelText(descPath("name"), row.Name);
  SetLabelText(descPath("number_panel.number"), "{}", item->GetAmount());
  countListener_ = AddEventListener(*item, ITEM::EVENT_ITEM_UPDATE, [this](const ITEM::ItemUpdate& update) {
    SetLabelText(descPath("number_panel.number"), "{}", update.to);
  });

  const std::string scroll = descPath("desc_panel.scrollview");
  RemoveChildByPath(scroll);
  // Equipment keeps its text in the label and uses the scroll view for its stats and an extra
  // skill, if it has one. For other items the text itself goes into the scroll view, where a long
  // one can be scrolled.
  if (!row.EquipmentID) {
    AddChildByPath(scroll, New<clsItemDesc>({.text = row.Desc}));
    SetLabelText(descPath("desc_panel.desc"), "");
  } else {
    SetLabelText(descPath("desc_panel.desc"), row.Desc);
    for (const auto& entry : EQUIPMENT::GetEquipmentPropMapBase(*row.EquipmentID)) {
      AddChildByPath(scroll, propertyRow(entry));
    }
    if (const EquipmentRow* equipment = EQUIPMENT::GetEquipmentInfo(*row.EquipmentID);
        equipment && equipment->ExtraSkill) {
      AddChildByPath(scroll, New<clsItemDesc>({.text = SKILL::GetDesc(*equipment->ExtraSkill, 0)}));
    }
  }
  // Comes after the last child is added, so that the fit takes in the whole content.
  Child<engine::ScrollView>(scroll).FitContent();

  SetLabelText(descPath("sell_price.price"), "{}", row.Value.value_or(0));
  // An item that nobody buys has nothing to sell for.
  SetUsable(descPath("btn_sell"), row.Value.has_value());
  SetBtnClickedCB(descPath("btn_sell"), [this] {
    // The item is looked up at the click through a weak reference, so nothing opens if it has gone
    // since it was shown.
    if (const auto held = shown_.lock()) ITEM_SELL_WINDOW::Open(held, this);
  });
  SetUsable(descPath("btn_use"), item->Usable());
  SetBtnClickedCB(descPath("btn_use"), [this] {
    if (const auto held = shown_.lock()) held->Use(1);
  });
}

// Makes the bag available under its feature name; the window itself is created each time that
// feature is opened.
void Init() {
  FEATURES::Register(FEATURES::Window{"ITEM_WINDOW"}, [] { WINDOW_BASE::Open<clsItemWindow>(); });
  STRENGTHEN_WINDOW::Init();
}

}  // namespace tormelix::ITEM_WINDOW
