/*
 * Sorts the listed units into ready, owned and locked records and turns those that pass the
 * focused race filter into cards. TabActive rebuilds the groups and then selects a filter;
 * activating one snapshots the visible sequence into shown_ and gives the list a shape and a
 * callback that fetches a card by position. Cards are cached by unit id, so they survive filter
 * changes and are released with the page. A change to the groups needs resortData for the order
 * and the hero window's list, then refreshTab to show it. Hiding the camp stops the unfinished
 * batch, and showing it again sorts and fills anew.
 */
#include "screens/summon/summon_tab_role.h"

#include <algorithm>

#include "content/rules/summon_reddot.h"
#include "core/import.h"
#include "engine/widgets/scroll_view.h"
#include "player/equipment.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/common/features.h"
#include "ui/widget/tab.h"

namespace tormelix::SUMMON_TAB_ROLE {
namespace {

using SUMMON_CAMP_NEW_WIDGET::CardType;
using SUMMON_CAMP_NEW_WIDGET::CardTypeOf;
using SUMMON_CAMP_NEW_WIDGET::clsSummonCampNewWidget;

struct FilterEntry {
  std::string_view name;
  std::string_view button;
};
// The name serves both as the tab's name and as the key that FilterOf understands, so a new row
// here also needs a rule there.
constexpr FilterEntry kFilters[] = {
    {"all", "panel.set_info.race_panel.check_btn_all"},    {"hero", "panel.set_info.race_panel.check_btn_hero"},
    {"ruradu", "panel.set_info.race_panel.check_btn_ren"}, {"roraved", "panel.set_info.race_panel.check_btn_shen"},
    {"vira", "panel.set_info.race_panel.check_btn_chong"},
};

// Owned over needed, as a fraction; a record without a need counts as 0.
std::pair<int64_t, int64_t> ratioOf(const RoleRecord& record) {
  const int64_t needed = record.itemRequireNumber.value_or(0);
  return needed > 0 ? std::pair<int64_t, int64_t>{record.itemAmount, needed} : std::pair<int64_t, int64_t>{0, 1};
}

// Highest share of fragments first, compared by cross products to avoid rounding. Owning 3 of 10
// goes before 1 of 4, since 3*4=12 exceeds 1*10=10; 6 of 20 and 3 of 10 tie at 60, and the lower
// id goes first. The 64-bit operands keep products of two int counts from overflowing.
bool byRatio(const RecordPtr& a, const RecordPtr& b) {
  const auto [ownedA, neededA] = ratioOf(*a);
  const auto [ownedB, neededB] = ratioOf(*b);
  if (ownedA * neededB != ownedB * neededA) return ownedA * neededB > ownedB * neededA;
  return a->roleId < b->roleId;
}

// Reads roleObj without a check, so each record in the owned group must have it set. That includes
// a record moved there by dataTransition, which sorts at once. Units equal in all four values
// compare as equivalent, which is why the caller uses a stable sort.
bool byGrowth(const RecordPtr& a, const RecordPtr& b) {
  const ROLE::clsRole &x = *a->roleObj, &y = *b->roleObj;
  if (x.GetLevel() != y.GetLevel()) return x.GetLevel() > y.GetLevel();
  if (x.GetQuality() != y.GetQuality()) return x.GetQuality() > y.GetQuality();
  if (x.GetStar() != y.GetStar()) return x.GetStar() > y.GetStar();
  return x.GetCombat() > y.GetCombat();
}

}  // namespace

RoleFilter FilterOf(std::string_view name) {
  // Heroes are left out of the race filters: a hero of a given race shows under "hero" and "all"
  // only. The wanted race is captured by value because the returned rule outlives this call.
  const auto race = [](Race wanted) {
    return [wanted](const SummonRoleInfo& r) {
      return r.roleData->CharRace == wanted && r.roleData->CharType != CharKind::CHAR_TYPE_HERO;
    };
  };
  if (name == "all") return [](const SummonRoleInfo&) { return true; };
  if (name == "hero") return [](const SummonRoleInfo& r) { return r.roleData->CharType == CharKind::CHAR_TYPE_HERO; };
  if (name == "ruradu") return race(Race::CHAR_RACE_RURADU);
  if (name == "roraved") return race(Race::CHAR_RACE_RORAVED);
  // The last name is asserted instead of branched on, so a misspelt filter fails here and does not
  // pass for this race.
  Assert(name == "vira", fmt::format("tab={} not found", name));
  return race(Race::CHAR_RACE_VIRA);
}

void clsSummonTabRole::Init() {
  clsCampPage::Init();
  SUMMON_CAMP_WINDOW::clsSummonCampWindow& camp = GetParent();
  camp.SetVisible(SUMMON_CAMP_WINDOW::kRacePanel, true);
  // The list must exist before a filter can become active, because both filter listeners use it.
  list_ = std::make_unique<SUMMON_CAMP_LIST_WIDGET::CampList>(
      *this, camp.Child<engine::ScrollView>(SUMMON_CAMP_WINDOW::kScrollView), std::string());
  filters_ = TAB::CreateController();
  for (const FilterEntry& filter : kFilters) {
    const auto tab = TAB::CreateTab(*filters_, camp.Child(filter.button), nullptr, std::string(filter.name));
    AddEventListener(*tab, TAB::EVENT_AFTER_ACTIVE, [this, name = std::string(filter.name)] { onFilterActive(name); });
    AddEventListener(*tab, TAB::EVENT_AFTER_INACTIVE, [this] { onFilterInactive(); });
  }
  AddEventListener(camp, WINDOW_BASE::EVENT_WINDOW_HIDE, [this] { onCampHidden(); });
  AddEventListener(camp, WINDOW_BASE::EVENT_WINDOW_SHOW, [this] { onCampShown(); });
}

// The list is emptied before the cards it was given are released, and the base class goes last.
void clsSummonTabRole::OnRelease() {
  list_->Clear();
  for (auto& [roleId, card] : cards_) card->Release();
  cards_.clear();
  list_->Release();
  ReleaseAndReset(filters_);
  clsCampPage::OnRelease();
}

// The groups must be filled before the selection, which draws from them. Each activation starts
// again at "all".
void clsSummonTabRole::TabActive() {
  initData();
  GetParent().ShowSidePanel(SUMMON_CAMP_WINDOW::clsSummonCampWindow::SidePanel::kRace);
  SelectTabByName("all");
}

void clsSummonTabRole::initData() {
  for (auto& group : groups_) group.clear();
  const USER::clsUser& player = USER::GetPlayer();
  for (const auto& [typeId, row] : ROLE::GetRoles()) {
    if (!IsCampListed(typeId, row)) continue;
    auto record = std::make_shared<RoleRecord>();
    record->roleId = typeId;
    record->roleData = &row;
    // An owned unit skips the fragment check below, so it may have no summon requirement at all.
    if (const auto owned = player.FindRole(typeId)) {
      record->roleObj = owned;
      groups_[static_cast<int>(CardType::Summoned)].push_back(std::move(record));
      continue;
    }
    Assert(!row.SummonRequirement.item.empty(), fmt::format("the unit {} has no fragment", typeId));
    // Just the first item of the requirement counts as the fragment; the assertion above keeps
    // begin() from being read on an empty map.
    const auto [itemId, needed] = *row.SummonRequirement.item.begin();
    const auto item = player.FindItem(itemId);
    const int held = item ? item->GetAmount() : 0;
    record->itemRequireNumber = needed;
    // Holding exactly the needed number is enough. With 30 needed, 30 held makes the unit ready
    // and 29 leaves it locked with itemAmount 29; a ready record keeps itemAmount at 0.
    const CardType group = needed <= held ? CardType::Synthetic : CardType::Unsummoned;
    if (group == CardType::Unsummoned) record->itemAmount = held;
    groups_[static_cast<int>(group)].push_back(std::move(record));
  }
  resortData();
}

// Call this after any change to the groups or to a value they are sorted by. It does not touch the
// screen: shown_ keeps the old sequence until a filter is activated or refreshed.
void clsSummonTabRole::resortData() {
  std::ranges::stable_sort(groups_[static_cast<int>(CardType::Summoned)], byGrowth);
  std::ranges::sort(groups_[static_cast<int>(CardType::Unsummoned)], byRatio);
  std::ranges::sort(groups_[static_cast<int>(CardType::Synthetic)], {}, [](const RecordPtr& r) { return r->roleId; });
  // In place: an open hero window holds this very list.
  walkList_->clear();
  for (const RecordPtr& record : GetGroup(CardType::Summoned)) walkList_->push_back(*record);
}

// Moves the shared record itself, so a card made from it still refers to the same object. If the
// unit is not in the source group nothing moves, but the sort still runs. The list is not redrawn
// here.
void clsSummonTabRole::dataTransition(std::string_view fromName, std::string_view toName, int roleId) {
  auto& from = groups_[static_cast<int>(CardTypeOf(fromName))];
  auto& to = groups_[static_cast<int>(CardTypeOf(toName))];
  if (const auto found = std::ranges::find(from, roleId, [](const RecordPtr& r) { return r->roleId; });
      found != from.end()) {
    to.push_back(*found);
    from.erase(found);
  }
  resortData();
}

void clsSummonTabRole::SelectTabByName(std::string_view name) {
  const TAB::clsTab* focused = filters_->GetFocused();
  // A filter that already has the focus is rebuilt directly, without the controller. TabActive
  // depends on this to show fresh groups when "all" is still focused from an earlier visit.
  if (focused && focused->GetName() == name) return onFilterActive(std::string(name));
  filters_->SelectTabByName(name);
}

RoleFilter clsSummonTabRole::GetFocusedFilter() const {
  const TAB::clsTab* focused = filters_->GetFocused();
  return focused ? FilterOf(focused->GetName()) : RoleFilter{};
}

// The group order must match the shape given to the list: ready and owned units fill the upper
// part, locked ones the part under the bar.
std::vector<RecordPtr> clsSummonTabRole::shownSequence() const {
  const RoleFilter pass = GetFocusedFilter();
  std::vector<RecordPtr> shown;
  for (const CardType group : {CardType::Synthetic, CardType::Summoned, CardType::Unsummoned}) {
    for (const RecordPtr& record : GetGroup(group)) {
      // GetFocusedFilter may return an empty rule, which lets every record through and must not be
      // called.
      if (!pass || pass(*record)) shown.push_back(record);
    }
  }
  return shown;
}

void clsSummonTabRole::onFilterActive(const std::string& name) {
  // A batch in progress fetches its cards through shown_ by position, so shown_ is not replaced
  // under it; the request is dropped, not queued.
  if (list_->IsPending()) return;
  const RoleFilter pass = FilterOf(name);
  const auto count = [&](CardType group) {
    return static_cast<int>(std::ranges::count_if(GetGroup(group), [&](const RecordPtr& r) { return pass(*r); }));
  };
  shown_ = shownSequence();
  // The counts use the rule for name while shown_ uses the focused filter, so name must be the
  // focused one or the two disagree. With 2 ready, 5 owned and 4 locked units the shape is {7, 4}:
  // indexes 0 to 6 of shown_ are the upper part and 7 to 10 the locked part.
  const SUMMON_CAMP_LIST_WIDGET::ListShape shape{count(CardType::Synthetic) + count(CardType::Summoned),
                                                 count(CardType::Unsummoned)};
  list_->Build(
      shape, [this](int position) { return cardFor(shown_.at(static_cast<size_t>(position))); },
      [this] { SendNewBieAllOutView(); });
}

// Empties the list but keeps the cached cards for the next filter that shows them.
void clsSummonTabRole::onFilterInactive() { list_->Clear(); }

void clsSummonTabRole::refreshTab() {
  const TAB::clsTab* focused = filters_->GetFocused();
  if (!focused) return;
  list_->Clear();
  onFilterActive(focused->GetName());
}

// The group is looked up just for a card's first build, by comparing record pointers, not ids. A
// record found in neither the ready nor the locked group is taken as owned.
std::shared_ptr<SUMMON_CAMP_LIST_WIDGET::clsCampCard> clsSummonTabRole::cardFor(const RecordPtr& record) {
  if (const auto found = cards_.find(record->roleId); found != cards_.end()) return found->second;
  CardType type = CardType::Summoned;
  for (const CardType group : {CardType::Synthetic, CardType::Unsummoned}) {
    if (std::ranges::count(GetGroup(group), record) > 0) type = group;
  }
  auto card =
      New<clsSummonCampNewWidget>(clsSummonCampNewWidget::OCI{.Parent = this, .Type = type, .RoleInfo = record});
  record->loaded = true;
  cards_.emplace(record->roleId, card);
  return card;
}

std::shared_ptr<clsSummonCampNewWidget> clsSummonTabRole::getWidgetByRoleId(int roleId) const {
  const auto found = cards_.find(roleId);
  return found == cards_.end() ? nullptr : found->second;
}

// Goes through whole groups, not shown_, so units hidden by the filter are reported too if they
// have no card.
void clsSummonTabRole::SendNewBieAllOutView() {
  for (const CardType group : {CardType::Synthetic, CardType::Summoned, CardType::Unsummoned}) {
    for (const RecordPtr& record : GetGroup(group)) {
      if (!cards_.contains(record->roleId)) {
        GetParent().DispatchEvent(EVENT_ADD_ROLE_WIDGET, {.roleId = record->roleId, .bOutView = true});
      }
    }
  }
}

std::optional<engine::Rect> clsSummonTabRole::RectOfRole(int roleId) const {
  const auto card = getWidgetByRoleId(roleId);
  // A cached card may not be placed in the scroll view yet, and then it has no position worth
  // reporting.
  if (!card || !card->GetRoleInfo().addInScrollView) return std::nullopt;
  const engine::Vec2 corner = card->GetCProto().ToWorld({0, 0});
  const engine::Size size = card->GetSize();
  return engine::Rect{corner.x, corner.y, size.width, size.height};
}

// Only this page's own batch waits while a window covers the camp; another camp's goes on.
void clsSummonTabRole::onCampHidden() {
  // The flag pairs each hide with one show, so repeated events of the same kind do nothing.
  if (paused_) return;
  list_->CancelPending();
  paused_ = true;
}

void clsSummonTabRole::onCampShown() {
  if (!paused_) return;
  paused_ = false;
  list_->RefreshEquipSlots();
  // Growth may have changed while the camp was covered, so the order is restored before refreshTab
  // takes its snapshot. The refresh also replaces the list that the cancelled batch left part
  // filled.
  resortData();
  refreshTab();
}

void clsSummonTabRole::OpenHeroWindow(const RoleRecord& record) {
  // walkList_ holds all owned units whatever the filter, so the focused rule is passed along with
  // it.
  FEATURES::Open(HERO_ROLE_WINDOW::kHeroWindow, record, walkList_, GetFocusedFilter());
}

void clsSummonTabRole::OpenFragmentWindow(const RoleRecord& record) {
  FEATURES::Open(ROLE_STARLEVEL_WINDOW::kFragmentWindow, record.roleData->SummonRequirement.item, true, false);
}

// The record must be of an owned unit, since roleObj is read at once.
void clsSummonTabRole::DrawEquipMarks(UI_BASE::clsUIBase& card, const RoleRecord& record) {
  const ROLE::clsRole& role = *record.roleObj;
  const auto slots = record.roleData->EquipmentInfo.find(role.GetQuality());
  for (int slot = 1; slot <= EQUIPMENT_NUM; ++slot) {
    auto& image = card.Child<engine::Image>(fmt::format("btn_hero.equip_panel.equip_{}", slot));
    // Slots count from 1. A quality without an equipment entry hides all the marks, and a slot
    // missing from the entry hides its own; the end() test must come first because the second test
    // reads through the iterator.
    if (slots == record.roleData->EquipmentInfo.end() || !slots->second.contains(slot)) {
      image.SetVisible(false);
      continue;
    }
    // The grid object is a temporary that works on the image while it is constructed; nothing here
    // keeps it.
    HERO_EQUIP_GRID_S_WIDGET::clsHeroEquipGridSWidget(
        {.EquipmentID = slots->second.at(slot), .EquipPos = slot, .RoleObj = record.roleObj, .C_Image = &image});
  }
}

}  // namespace tormelix::SUMMON_TAB_ROLE
