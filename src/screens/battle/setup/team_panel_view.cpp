// The controls of the set-up screen, and what it draws of its plans.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "battle/fight/zhenlie.h"
#include "battle/skill/skill.h"
#include "core/timer.h"
#include "engine/director.h"
#include "engine/widgets/scroll_view.h"
#include "screens/battle/info/zhenlie_window.h"
#include "screens/battle/setup/drag_widgets.h"
#include "screens/battle/setup/grid_view.h"
#include "screens/battle/setup/guide_steps.h"
#include "screens/battle/setup/star_skill_panel.h"
#include "screens/battle/setup/team_panel.h"
#include "ui/widget/tab.h"

namespace tormelix::TEAM_PANEL {
namespace {

using engine::TouchPhase;

// Doubles as the prefix by which FindListEntry and TapLanding recognise a unit's button, so the
// names that updateInfoButtonStatus gives have to stay below this path.
constexpr std::string_view kRoleList = GUIDE_TARGETS::Formation::kUnitList;
constexpr std::string_view kGroundTab = "set_bg.grid_panel.btn_lu";
constexpr std::string_view kAirTab = "set_bg.grid_panel.btn_kong";

std::string slotPath(int slot) { return fmt::format("set_bg.skill_bg.sj_skill{}", slot); }

}  // namespace

// Roraved has no test of its own and takes the last name, as would a group added without a branch
// here. configTabs uses the result both to find the button and as the tab's name.
std::string clsTeamConfigPanel::raceTabPath(RaceGroup race) {
  const auto name = race == RaceGroup::RACE_TYPE_HERO ? "btn_hero"
                    : race == RaceGroup::Ruradu       ? "btn_ren"
                    : race == RaceGroup::Vira         ? "btn_chong"
                                                      : "btn_shen";
  return fmt::format("set_bg.fighter_slider.{}", name);
}

void clsTeamConfigPanel::config() {
  gridView_ = New<clsGridView>(Child(GUIDE_TARGETS::Formation::kGridTable), Child(kAirTab), plans_);
  SetBtnClickedCB("btn_exit", [this] { Cancel(); });
  configConfirmButton(kEnterButton);
  configConfirmButton(kGuardButton);
  configTabs();
  for (int slot = 1; slot <= SKILL_CNT; ++slot) {
    SetBtnClickedCB(slotPath(slot), [this] {
      STARSKILL_PANEL::OpenStarSkillConfigPanel(*this, std::nullopt, GetStarSkillMap());
      // The zero delay leaves the guide step to the timer, instead of running it inside this click
      // handler.
      TIMER::ObjCallOnce(this, 0, GuideOnStarSkillSlot);
    });
  }
  SetBtnClickedCB("set_bg.btn_add", [this] { ZHENLIE_WINDOW::Open(getRoleMapByRoleIdMap(GetRoleIdMap())); });
}

// A refused button is dimmed but still receives touches, because pressing it has to show
// disabledMessage_. The click handler must therefore test the dimming itself before it confirms.
// The tip closes on both ways a touch can end, as a click or as a cancelled touch.
void clsTeamConfigPanel::configConfirmButton(std::string_view path) {
  const engine::Widget& button = Child(path);
  SetBtnClickedCB(path, [this, &button] {
    disabledTip_.Close();
    if (!button.IsDimmed()) checkAndConfirm();
  });
  SetTouchCb(path, TouchPhase::Began, [this, &button](const engine::Touch&) {
    if (button.IsDimmed()) disabledTip_.Show(disabledMessage_);
  });
  SetTouchCb(path, TouchPhase::Cancelled, [this](const engine::Touch&) { disabledTip_.Close(); });
}

void clsTeamConfigPanel::configTabs() {
  raceController_ = TAB::CreateController();
  for (const RaceGroup race : {RaceGroup::RACE_TYPE_HERO, RaceGroup::Ruradu, RaceGroup::Vira, RaceGroup::Roraved}) {
    addTab(*raceController_, raceTabPath(race), raceTabPath(race), [this, race] { showRace(race); });
  }

  floorController_ = TAB::CreateController();
  addTab(*floorController_, kGroundTab, "ground", [this] { showFloor(Floor::FLOOR_GROUND); });
  addTab(*floorController_, kAirTab, "air", [this] { showFloor(Floor::FLOOR_AIR); });

  indexController_ = TAB::CreateController();
  for (int plan = 1; plan <= BATTLE_ARRAY_CNT; ++plan) {
    addTab(*indexController_, fmt::format("set_bg.grid_panel.btn_page{}", plan), std::to_string(plan),
           [this, plan] { showPlan(plan); });
  }
}

// The first tab of a group starts selected, without its action.
void clsTeamConfigPanel::addTab(TAB::clsTabController& tabs, std::string_view path, std::string name,
                                std::function<void()> onActive) {
  const auto tab = TAB::CreateTab(tabs, Child(path), nullptr, std::move(name));
  // The selection comes before the listener is attached, so onActive is not there yet to hear it.
  // The panel's state must therefore already match the first tab of each group, as TeamPlans does
  // by starting on plan 1.
  if (!tabs.GetFocused()) tabs.SelectTab(*tab);
  AddEventListener(*tab, TAB::EVENT_AFTER_ACTIVE, [onActive = std::move(onActive)] {
    // A tab counts a frame after its tap. A unit that was picked up meanwhile must go back into the plan it came from.
    GetDirector().GetInput().TouchCancelled();
    onActive();
  });
}

// Redraws what depends on the plan, the race and the floor. refreshAllMoveButton only adds missing
// unit buttons, so a caller that has replaced the current record must release the old ones first,
// as UpdateBattleArray does.
void clsTeamConfigPanel::loadData() {
  updateStarSkillIcon();
  updateInfoButtonStatus();
  gridView_->ShowFloor(floor_);
  refreshAllMoveButton();
  onBattleArrayChanged();
}

void clsTeamConfigPanel::showRace(RaceGroup race) {
  race_ = race;
  updateInfoButtonStatus();
  // The guide's next step may point at a button of the new list.
  if (race == RaceGroup::Ruradu) GuideOnRuraduTab(findFesibleGrid({1, 1}).has_value());
}

// The plan does not change here, so the units keep their buttons and only their visibility is
// switched. The totals count both floors and need no update.
void clsTeamConfigPanel::showFloor(Floor floor) {
  floor_ = floor;
  updateInfoButtonStatus();
  gridView_->ShowFloor(floor);
  refreshAllMoveButton();
  if (floor == Floor::FLOOR_AIR) GuideOnAirTab();
}

void clsTeamConfigPanel::showPlan(int plan) {
  // moveButtonMap_ is keyed by cell index alone. Without this release, a button left at index 7 by
  // the old plan would pass for whatever unit the new plan has at index 7.
  releaseMoveButtons();
  plans_.SetCurrentPlan(plan);
  updateStarSkillIcon();
  refreshAllMoveButton();
  onBattleArrayChanged();
}

// Relies on configTabs naming the plan tabs by their plain numbers, from 1 to BATTLE_ARRAY_CNT.
void clsTeamConfigPanel::SelectPlanTab(int plan) { indexController_->SelectTabByName(std::to_string(plan)); }

void clsTeamConfigPanel::UpdateBattleArray(const BattleArray& record, int plan) {
  releaseMoveButtons();
  plans_.SetBattleArray(record, plan);
  loadData();
}

// Changes the record and the icons but not the combat value; UpdateStarSkillMap adds that step.
void clsTeamConfigPanel::SetStarSkillMap(StarSkillMap skills, std::optional<int> plan) {
  plans_.SetStarSkillMap(std::move(skills), plan.value_or(plans_.GetCurrentPlan()));
  updateStarSkillIcon();
}

void clsTeamConfigPanel::UpdateStarSkillMap(StarSkillMap skills) {
  SetStarSkillMap(std::move(skills));
  updateTopPanel();
}

void clsTeamConfigPanel::SetShowMode(ShowMode mode) {
  showMode_ = mode;
  SetVisible(kEnterButton, mode == SHOW_MODE_FIGHT);
  SetVisible(kGuardButton, mode == SHOW_MODE_GUARD);
}

engine::Widget& clsTeamConfigPanel::GetConfirmButton() const {
  return Child(showMode_ == SHOW_MODE_GUARD ? kGuardButton : kEnterButton);
}

// Works on the button of the present show mode, so SetShowMode has to come first. A refusal lasts
// until the next onBattleArrayChanged, which enables the button again.
void clsTeamConfigPanel::SetConfirmButtonEnabled(bool enabled, std::string message) {
  GetConfirmButton().SetDimmed(!enabled);
  disabledMessage_ = std::move(message);
}

void clsTeamConfigPanel::ForEachInfoButton(const std::function<void(clsSoldierInfoButton&)>& visit) {
  for (const auto& button : infoButtons_) visit(*button);
}

// Gives the square of the card inside a list button, not the whole button. For a button whose
// centre is at x 160 and whose top is at 200, the square starts at x 115 and y 105, and its upper
// edge is at 195. A hidden or absent button gives nothing.
std::optional<engine::Rect> clsTeamConfigPanel::FindListEntry(std::string_view path) const {
  constexpr double kCardSize = 90, kCardInset = 5;
  if (!path.starts_with(kRoleList)) return std::nullopt;
  const engine::Node* button = nullptr;
  if (path == kRoleList) {
    // The bare list path stands for the first entry. A path that merely begins with the same
    // letters, without a dot after them, leaves the button null.
    button = infoButtons_.empty() ? nullptr : &infoButtons_.front()->GetCProto();
  } else if (path[kRoleList.size()] == '.') {
    button = GetChildByPath(path);
  }
  if (!button || !button->IsShown()) return std::nullopt;
  const engine::Rect bounds = button->GetWorldBounds();
  return engine::Rect{bounds.Center().x - kCardSize / 2, bounds.Top() - kCardInset - kCardSize, kCardSize, kCardSize};
}

void clsTeamConfigPanel::SetListScrollable(bool scrollable) {
  Child<engine::ScrollView>(kRoleList).SetScrollable(scrollable);
}

void clsTeamConfigPanel::updateInfoButtonStatus() {
  infoButtons_.clear();
  RemoveChildByPath(kRoleList);
  // The names given below are what paths to a list entry are matched against, so they must keep
  // the form of btn_ and the type id.
  for (const int typeId : plans_.ListRoles(race_, floor_)) {
    infoButtons_.push_back(AddChildByPath(kRoleList, New<clsSoldierInfoButton>(*this, typeId)));
    infoButtons_.back()->GetCProto().SetName(fmt::format("btn_{}", typeId));
    infoButtons_.back()->AddButtonEvent();
  }
  Child<engine::ScrollView>(kRoleList).JumpToPercent(0);
  SetVisible("set_bg.fighter_slider.none", infoButtons_.empty());
  triggerFilter(FILTER_INFO_BUTTON);
}

int clsTeamConfigPanel::CheckHover(engine::Vec2 world, const Footprint& size) {
  return gridView_->CheckHover(world, size);
}

// Finds where a unit would land when the finger is inside the lit rectangle. The cells whose
// centres lie in it are reduced to a block: columns 2 to 3 and rows 1 to 2 make a block of two by
// two, which only accepts a unit of that size.
std::optional<engine::Vec2> clsTeamConfigPanel::LitLanding(engine::Vec2 finger, const Footprint& size) const {
  if (!litCells_ || !litCells_->Contains(finger)) return std::nullopt;
  std::optional<Cell> first, last;
  gridView_->ForEachGrid([&](engine::Widget& cell, int index) {
    if (!litCells_->Contains(cell.GetWorldBounds().Center())) return;
    const Cell at = Cell::At(index);
    if (!first) first = last = at;
    // Column and row are narrowed separately, so first ends up as the corner of the block whatever
    // order the cells are visited in.
    first->column = std::min(first->column, at.column), first->row = std::min(first->row, at.row);
    last->column = std::max(last->column, at.column), last->row = std::max(last->row, at.row);
  });
  // A unit of another shape than the lit block lands as it is held.
  if (!first || last->column - first->column + 1 != size.columns || last->row - first->row + 1 != size.rows) {
    return std::nullopt;
  }
  return gridView_->GetTable().ToWorld(gridView_->CenterOf(first->Index(), size));
}

// Tells whether the unit being placed would cover exactly the cells whose centres lie in the
// rectangle. The first list button that has a landing decides; the buttons after it are not asked.
bool clsTeamConfigPanel::LandsOn(const engine::Rect& cells) const {
  for (const auto& button : infoButtons_) {
    const std::optional<int> base = button->GetLanding();
    if (!base) continue;
    std::vector<int> wanted;
    gridView_->ForEachGrid([&](engine::Widget& cell, int index) {
      if (cells.Contains(cell.GetWorldBounds().Center())) wanted.push_back(index);
    });
    std::vector<int> covered = CoveredCells(Cell::At(*base), button->GetCapacity());
    // Both lists are sorted because only the set of cells matters, not the order in which each was
    // collected.
    std::ranges::sort(wanted);
    std::ranges::sort(covered);
    // Without the test for emptiness, a landing that covers no cells would match a rectangle that
    // holds none.
    return !covered.empty() && covered == wanted;
  }
  return false;
}

// Joins the world bounds of the cells that a unit covers into one rectangle. Cells that the grid
// view does not visit are skipped.
std::optional<engine::Rect> clsTeamConfigPanel::cellsBounds(int base, const Footprint& size) const {
  std::map<int, engine::Rect> cellBounds;
  gridView_->ForEachGrid([&](engine::Widget& cell, int index) { cellBounds[index] = cell.GetWorldBounds(); });
  double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
  for (const int index : CoveredCells(Cell::At(base), size)) {
    if (const auto cell = cellBounds.find(index); cell != cellBounds.end()) {
      left = std::min(left, cell->second.x), bottom = std::min(bottom, cell->second.y);
      right = std::max(right, cell->second.Right()), top = std::max(top, cell->second.Top());
    }
  }
  // When no cell was found, left is still plus infinity and right minus infinity, so this test
  // also catches that case.
  if (left >= right) return std::nullopt;
  return engine::Rect{left, bottom, right - left, top - bottom};
}

std::vector<engine::Rect> clsTeamConfigPanel::StandingUnits() const {
  std::vector<engine::Rect> units;
  for (const auto& [base, unit] : moveButtonMap_) {
    // Units of the floor that is not shown are hidden by refreshAllMoveButton, and so drop out
    // here.
    if (!unit || !unit->IsVisible()) continue;
    if (const std::optional<engine::Rect> cells = cellsBounds(base, unit->GetCapacity())) units.push_back(*cells);
  }
  return units;
}

// Foretells the cells that a tap on a list button would fill, using the same search for a free
// place that the panel offers elsewhere. Nothing is returned while taps are switched off or when
// no place is free.
std::optional<engine::Rect> clsTeamConfigPanel::TapLanding(std::string_view unitButton) const {
  if (!infoButtonClickable_) return std::nullopt;
  for (const auto& button : infoButtons_) {
    // The caller's path may carry a longer prefix, hence the match at the end. As btn_ is part of
    // the match, type 2 is not mistaken for type 12.
    if (!unitButton.ends_with(fmt::format("{}.btn_{}", kRoleList, button->GetRoleTypeId()))) continue;
    const std::optional<int> base = findFesibleGrid(button->GetCapacity());
    return base ? cellsBounds(*base, button->GetCapacity()) : std::nullopt;
  }
  return std::nullopt;
}

// Makes the button only; the plan learns of the unit through OnMoveButtonVisible. The returned
// reference stays good while moveButtonMap_ keeps the unit.
clsMoveButton& clsTeamConfigPanel::CreateMoveButton(int baseIndex, int roleTypeId) {
  const auto unit = New<clsMoveButton>(*this, roleTypeId, baseIndex);
  // The new unit is in the map before the old one is released, so a ForgetMoveButton for the old
  // one finds no entry and leaves the new one alone. At a free index the map supplies a null
  // pointer, and nothing is released.
  if (const auto replaced = std::exchange(moveButtonMap_[baseIndex], unit)) replaced->Release();
  gridView_->MarkSeen(baseIndex, unit->GetCapacity());
  return *unit;
}

// Here showing a unit places it in the plan and hiding it removes it. Code that only wants to
// change the drawing, such as a change of floor, must call SetVisible on the button instead, or it
// would take units out of the plan.
void clsTeamConfigPanel::OnMoveButtonVisible(clsMoveButton& button, bool visible) {
  button.SetVisible(visible);
  if (visible) {
    plans_.Place(button.GetGridIndex(), button.GetRoleTypeId());
  } else {
    plans_.Remove(button.GetGridIndex());
  }
  onBattleArrayChanged();
}

// Searches by identity and not by index, since another button may stand at that index by now. The
// map's share of the ownership ends here.
void clsTeamConfigPanel::ForgetMoveButton(const clsMoveButton& button) {
  std::erase_if(moveButtonMap_, [&button](const auto& entry) { return entry.second.get() == &button; });
}

void clsTeamConfigPanel::refreshAllMoveButton() {
  for (const auto& [index, typeId] : GetRoleIdMap()) {
    if (!moveButtonMap_.contains(index)) CreateMoveButton(index, typeId);
    // Units of both floors have buttons, and those of the other floor wait hidden.
    moveButtonMap_.at(index)->SetVisible(Cell::At(index).floor == floor_);
  }
}

void clsTeamConfigPanel::releaseMoveButtons() {
  // The map is emptied before the first Release, so a call that erases from it meanwhile, as
  // ForgetMoveButton does, cannot upset this loop.
  for (const auto& [index, unit] : std::exchange(moveButtonMap_, {})) unit->Release();
}

// Has to follow each change to the units of the current plan. It also undoes what a drag or a
// refusal may have left behind: tints, a dimmed confirm button and list buttons that take no
// touch.
void clsTeamConfigPanel::onBattleArrayChanged() {
  gridView_->ClearTints();
  updateZhenlieBadge();
  updateTopPanel();
  SetConfirmButtonEnabled(true);
  ForEachInfoButton([](clsSoldierInfoButton& button) { button.SetTouchEnabled(true); });
  triggerFilter(FILTER_GRID);
}

void clsTeamConfigPanel::updateTopPanel() {
  SetLabelText("set_bg.combat_panel.combat", "{}", GetCombat(getRoleMapByRoleIdMap(GetRoleIdMap()), GetStarSkillMap()));
  SetLabelText("set_bg.infobg.hero1_number", "{}/1", plans_.CountHeroes(Floor::FLOOR_GROUND));
  SetLabelText("set_bg.infobg.hero2_number", "{}/1", plans_.CountHeroes(Floor::FLOOR_AIR));
}

void clsTeamConfigPanel::updateZhenlieBadge() {
  const size_t active = ZHENLIE::GetActived(getRoleMapByRoleIdMap(GetRoleIdMap())).size();
  SetVisible("set_bg.btn_add.zhenlie_sl", active > 0);
  SetLabelText("set_bg.btn_add.zhenlie_sl.number", "{}", active);
}

void clsTeamConfigPanel::updateStarSkillIcon() {
  for (int slot = 1; slot <= SKILL_CNT; ++slot) {
    const auto entry = GetStarSkillMap().find(slot);
    // An empty slot and a skill type without a table row both end as null, and the icon is hidden.
    const SkillRow* skill = entry == GetStarSkillMap().end() ? nullptr : SKILL::GetInfoByType(entry->second.first);
    engine::Widget& icon = Child(slotPath(slot) + ".icon");
    icon.SetVisible(skill != nullptr);
    if (skill) icon.SetImage(skill->IconPath);
  }
}

}  // namespace tormelix::TEAM_PANEL
