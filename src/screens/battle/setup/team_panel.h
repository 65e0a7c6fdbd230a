// The team set-up, on a scene of its own: every mode opens it before a battle, and waits for its answer.
//
//   const auto panel = TEAM_PANEL::Create(TEAM_PANEL::kCampaignTag);
//   AddEventListener(*panel, TEAM_PANEL::EVENT_EXIT_CONFIRM, [this](const TeamConfirmData& team) { ... });
//   panel->Show();
#pragma once

#include "battle/fwd.h"
#include "content/rules/battle_role.h"
#include "screens/battle/held_tip.h"
#include "screens/battle/setup/team_plans.h"
#include "screens/common/guide_targets.h"
#include "ui/ui_base.h"

namespace tormelix {

// clang-format off
namespace SCENE { class clsScene; }
namespace TAB { class clsTabController; }
// clang-format on

struct TeamConfirmData {
  // Null for an empty plan. A listener that starts no battle with it releases it.
  TroopRef Troop;
  tormelix::BattleArray BattleArray;
  TEAM_PANEL::StarSkillMap StarSkillMap;
};

namespace TEAM_PANEL {

class clsGridView;
class clsMoveButton;
class clsSoldierInfoButton;

// On the screen, after its release and the pop of its scene: only the listeners of other owners hear them.
inline constexpr EventType<TeamConfirmData> EVENT_EXIT_CONFIRM{"EVENT_EXIT_CONFIRM"};
inline constexpr EventType<> EVENT_EXIT_CANCEL{"EVENT_EXIT_CANCEL"};
// On the player, right after EVENT_EXIT_CONFIRM.
inline constexpr EventType<> EVENT_ENTER_BATTLE_BEGIN{"EVENT_ENTER_BATTLE_BEGIN"};
// On the global target, as a set-up screen is being made. The main panel answers it with ResetPalette.
inline constexpr EventType<> EVENT_TEAM_PANEL_CREATE{"EVENT_TEAM_PANEL_CREATE"};

// The campaign's first plan stands in for an empty first plan of any other mode.
inline constexpr std::string_view kCampaignTag = "NEBULAR";
inline constexpr double TRANSITION_DURATION = 0.5;

enum class ShowMode { SHOW_MODE_FIGHT = 1, SHOW_MODE_GUARD };
using ShowMode::SHOW_MODE_FIGHT;
using ShowMode::SHOW_MODE_GUARD;

// When a check runs: with every other kind, after each change of the plan, on confirming, or when the list is rebuilt.
enum class Filter { FILTER_ALL, FILTER_GRID, FILTER_CONFIRM, FILTER_INFO_BUTTON };
using Filter::FILTER_ALL;
using Filter::FILTER_CONFIRM;
using Filter::FILTER_GRID;
using Filter::FILTER_INFO_BUTTON;

// What CheckHover answers in place of a cell.
inline constexpr int kHoverOutside = -1;
inline constexpr int kHoverBlocked = -2;

class clsTeamConfigPanel : public UI_BASE::clsUIBase,
                           public InstanceRecord<clsTeamConfigPanel>,
                           public GUIDE_TARGETS::Formation {
 public:
  explicit clsTeamConfigPanel(std::string_view gameplayTag);

  // For the mode that opens it, between Create and Show.
  void SetShowMode(ShowMode mode);
  // `raceName` names the race that may fight.
  void SetRaceDisabled(std::set<Race> races, std::string raceName);
  void UpdateBattleArray(const BattleArray& record, int plan = 1);
  // Pushes its scene with a fade.
  void Show(double transitionSeconds = TRANSITION_DURATION);

  void Confirm();
  void Cancel();

  // Of the current plan, unless another is named.
  const BattleArray& GetBattleArray(std::optional<int> plan = {}) const { return plans_.GetBattleArray(plan); }
  const RoleIdMap& GetRoleIdMap(std::optional<int> plan = {}) const { return GetBattleArray(plan).RoleIdMap; }
  const StarSkillMap& GetStarSkillMap(std::optional<int> plan = {}) const { return GetBattleArray(plan).StarSkillMap; }
  void SetStarSkillMap(StarSkillMap skills, std::optional<int> plan = {});
  // The star-skill picker's answer.
  void UpdateStarSkillMap(StarSkillMap skills);
  // Null for an empty plan.
  TroopRef GetTroop(std::optional<double> initMp = {}) const;

  // For the guide. While the list's buttons are not clickable, only a drag places a unit.
  std::optional<int> findFesibleGrid(const Footprint& size) const { return plans_.findFesibleGrid(floor_, size); }
  void SetIndexTaken(int index, bool taken) override { plans_.SetIndexTaken(index, taken); }
  bool HasRoomFor(int columns, int rows) const override {
    return findFesibleGrid({.columns = columns, .rows = rows}).has_value();
  }
  void SetLitCells(std::optional<engine::Rect> cells) override { litCells_ = cells; }
  bool LandsOn(const engine::Rect& cells) const override;
  std::vector<engine::Rect> StandingUnits() const override;
  std::optional<engine::Rect> TapLanding(std::string_view unitButton) const override;
  bool GetInfoButtonClickable() const { return infoButtonClickable_; }
  void SetInfoButtonClickable(bool clickable) override { infoButtonClickable_ = clickable; }
  std::optional<engine::Rect> FindListEntry(std::string_view path) const override;

  // For the drag widgets. CheckHover tints the block under a world point, and answers its base cell if it is free.
  int CheckHover(engine::Vec2 world, const Footprint& size);
  // Where, in world coordinates, the middle of a unit of that size held with the finger there stands because cells
  // are lit under it; none where it stands as its picture is held.
  std::optional<engine::Vec2> LitLanding(engine::Vec2 finger, const Footprint& size) const;
  clsGridView& GetGridView() const { return *gridView_; }
  clsMoveButton& CreateMoveButton(int baseIndex, int roleTypeId);
  void OnMoveButtonVisible(clsMoveButton& button, bool visible);
  void ForgetMoveButton(const clsMoveButton& button);
  void SetListScrollable(bool scrollable);

  // A check replaces the one under its key, and runs at once. It disables controls, or adds to the warning code.
  void RegisterFilter(Filter kind, const std::string& key, const std::function<void()>& check);
  void triggerFilter(Filter kind);
  void ForEachInfoButton(const std::function<void(clsSoldierInfoButton&)>& visit);
  engine::Widget& GetConfirmButton() const;
  void SetConfirmButtonEnabled(bool enabled, std::string message = {});

 protected:
  static constexpr std::string_view kEnterButton = GUIDE_TARGETS::Formation::kBattleButton;
  static constexpr std::string_view kGuardButton = "set_bg.btn_guard";

  void Init() override;
  void OnRelease() override;

  void SelectPlanTab(int plan);
  // Stores all the plans, with the current one as the first plan of this screen's tag.
  void SavePlans() const;

 private:
  static std::string raceTabPath(RaceGroup race);

  void config();
  void configConfirmButton(std::string_view path);
  void configTabs();
  void addTab(TAB::clsTabController& tabs, std::string_view path, std::string name, std::function<void()> onActive);
  void registerChecks();
  void loadData();

  void showRace(RaceGroup race);
  void showFloor(Floor floor);
  void showPlan(int plan);
  void checkAndConfirm();

  void updateInfoButtonStatus();
  // Where a unit of that size stands with its base on that cell, in world coordinates.
  std::optional<engine::Rect> cellsBounds(int base, const Footprint& size) const;
  void refreshAllMoveButton();
  void releaseMoveButtons();
  void onBattleArrayChanged();
  void updateTopPanel();
  void updateZhenlieBadge();
  void updateStarSkillIcon();

  std::string gameplayTagName_;
  TeamPlans plans_;
  ShowMode showMode_ = SHOW_MODE_FIGHT;
  Floor floor_ = Floor::FLOOR_GROUND;
  RaceGroup race_ = RACE_TYPE_HERO;
  bool infoButtonClickable_ = true;
  std::optional<engine::Rect> litCells_;

  std::map<Filter, std::map<std::string, std::function<void()>>> filterMap_;
  int warningCode_ = 0;
  std::string disabledMessage_;
  HeldTip disabledTip_;

  std::shared_ptr<clsGridView> gridView_;
  // Of the current plan, by base cell.
  std::map<int, std::shared_ptr<clsMoveButton>> moveButtonMap_;
  std::vector<std::shared_ptr<clsSoldierInfoButton>> infoButtons_;
  std::shared_ptr<TAB::clsTabController> raceController_, floorController_, indexController_;
  std::shared_ptr<SCENE::clsScene> scene_;
  std::shared_ptr<PROTO::clsProto> background_;
};

// Each gameplay tag has a first plan of its own, and shares the others. An empty tag is the account's default one.
std::shared_ptr<clsTeamConfigPanel> Create(std::string_view gameplayTag);
void Show(std::string_view gameplayTag, double transitionSeconds = TRANSITION_DURATION);
// The screen that Create made last; null once it is released.
std::shared_ptr<clsTeamConfigPanel> GetInstance();

// The player's own heroes on their cells. Those that the player lacks are left out.
RoleMap getRoleMapByRoleIdMap(const RoleIdMap& roleIdMap);
// Of a team and the star skills that go with it.
int64_t GetCombat(const RoleMap& roles, const StarSkillMap& starSkills);

}  // namespace TEAM_PANEL
}  // namespace tormelix
