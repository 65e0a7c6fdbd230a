// The life of the set-up screen, its checks and its answer. team_panel_view.cpp wires and draws it.
#include "screens/battle/setup/team_panel.h"
#include "screens/common/guide_targets.h"

#include <ranges>

#include "account/account.h"
#include "battle/fight/troop.h"
#include "core/const.h"
#include "core/event.h"
#include "core/import.h"
#include "core/timer.h"
#include "player/chart_task.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/battle/setup/drag_widgets.h"
#include "screens/battle/setup/first_unlock.h"
#include "screens/battle/setup/grid_view.h"
#include "screens/battle/setup/guide_steps.h"
#include "screens/common/guide_anchors.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/widget/tab.h"
#include "ui/window/msg_box.h"

namespace tormelix::TEAM_PANEL {
namespace {

// A warning code is the sum of these, and counts from 1 into the texts.
constexpr int kWarnStarSkills = 1;
constexpr int kWarnAirForce = 2;
constexpr std::string_view kWarnings[] = {
    "你的星球技能还没有配置完整，是否继续？",
    "你的空中士兵还没有配置，是否继续？",
    "你的星球技能和空中士兵还没有配置完整，是否继续？",
};
// Up to this planet the guide leads the player, who is spared the warnings.
constexpr int kLastUnwarnedPlanet = 10205;

// The campaign plan is passed as a pointer into a local map, or null if there is none. It is valid
// only while the result is being built, so it must not be kept.
TeamPlans loadPlans(std::string_view gameplayTag) {
  const ACCOUNT::BattleArrayByTag firstPlans = ACCOUNT::GetBATagMap();
  const auto campaign = firstPlans.find(kCampaignTag);
  return {GetTables(), USER::GetPlayer().GetSaveData(), ACCOUNT::GetBattleArrayMap(gameplayTag),
          campaign == firstPlans.end() ? nullptr : &campaign->second};
}

// A unit the player does not own, or one without a cost, adds nothing.
double costOf(const RoleIdMap& units) {
  double cost = 0;
  for (const int typeId : std::views::values(units)) {
    if (const auto role = USER::GetPlayer().FindRole(typeId)) cost += role->GetAttr(Attribute::Cost).value_or(0);
  }
  return cost;
}

// Progress of 10205 is still spared, and 10206 is warned.
bool isWarned() { return CHART_TASK::GetNormalProgress() > kLastUnwarnedPlanet; }

}  // namespace

// plans_ is loaded with gameplayTagName_, so that member has to stay declared before it. An empty
// tag is replaced here once, and loading and saving then use the same name.
clsTeamConfigPanel::clsTeamConfigPanel(std::string_view gameplayTag)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Formation::kLayout)}),
      gameplayTagName_(gameplayTag.empty() ? ACCOUNT::kDefaultTag : gameplayTag),
      plans_(loadPlans(gameplayTagName_)) {}

void clsTeamConfigPanel::Init() {
  EVENT::GetGlobalTarget().DispatchEvent(EVENT_TEAM_PANEL_CREATE);
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetShowMode(SHOW_MODE_FIGHT);
  // Follows the base Init because a check runs as it is registered, and may at once disable a
  // button of the layout.
  registerChecks();
  config();
  loadData();
}

void clsTeamConfigPanel::Show(double transitionSeconds) {
  scene_ = New<SCENE::clsScene>();
  SCENE::PushScene(*scene_, transitionSeconds);
  background_ = AUTO_SCROLL_BG::Create("publish/map/main_bg.png");
  background_->SetPosition({CONST::VISIBLE_WIDTH() / 2, CONST::VISIBLE_HEIGHT() / 2});
  background_->AddTo(scene_->Canvas(SCENE::CANVAS_BG));
  AddTo(scene_->Canvas(SCENE::CANVAS_MAIN));
  TIMER::ObjCallOnce(this, transitionSeconds, GuideOnShown);
}

void clsTeamConfigPanel::OnRelease() {
  clsUIBase::OnRelease();
  filterMap_.clear();
  infoButtons_.clear();
  releaseMoveButtons();
  ReleaseAndReset(gridView_);
  ReleaseAndReset(raceController_);
  ReleaseAndReset(floorController_);
  ReleaseAndReset(indexController_);
  ReleaseAndReset(background_);
  RemoveFromParent();
  // The scene is popped only while it is the running one; otherwise the pop would take away a
  // scene that stands above it. Moving it out leaves scene_ null.
  if (const auto scene = std::move(scene_); IsAlive(scene) && scene == SCENE::GetRunningScene()) SCENE::PopScene();
  // After a logout the settings are no longer this player's.
  if (USER::GetInstance()) refreshGridFirstUnlockMap(plans_.GetIndexUnlockMap());
}

void clsTeamConfigPanel::RegisterFilter(Filter kind, const std::string& key, const std::function<void()>& check) {
  filterMap_[kind][key] = check;
  check();
}

void clsTeamConfigPanel::triggerFilter(Filter kind) {
  // Checks run in the order of their keys, not of registration: for FILTER_GRID that is CostLimit,
  // then RoleIdMapEmpty, then the FILTER_ALL checks. The condition below ends the recursion, as
  // FILTER_ALL does not trigger itself again.
  for (const auto& check : std::views::values(filterMap_[kind])) check();
  if (kind != FILTER_ALL) triggerFilter(FILTER_ALL);
}

// These checks only disable controls or add to the warning code, and none of them enables
// anything. Whoever triggers them has to restore the controls first, or an old ban stays after its
// cause is gone.
void clsTeamConfigPanel::registerChecks() {
  RegisterFilter(FILTER_ALL, "Hero", [this] {
    if (race_ != RACE_TYPE_HERO || plans_.CountHeroes(floor_) == 0) return;
    const auto tip = floor_ == Floor::FLOOR_GROUND ? "只能放置一个陆地英雄" : "只能放置一个空中英雄";
    ForEachInfoButton([tip](clsSoldierInfoButton& button) { button.SetTouchEnabled(false, tip); });
  });
  RegisterFilter(FILTER_GRID, "RoleIdMapEmpty", [this] {
    if (GetRoleIdMap().empty()) SetConfirmButtonEnabled(false, "没有配兵");
  });
  RegisterFilter(FILTER_GRID, "CostLimit", [this] {
    const double cost = costOf(GetRoleIdMap());
    const int limit = USER::GetPlayer().GetAttr(&LevelRow::Cost);
    // A cost equal to the limit passes: 20 of 20 is allowed, and 21 of 20 disables the button.
    if (cost > limit) SetConfirmButtonEnabled(false, fmt::format("舰队cost超过上限（{:.0f}/{}）", cost, limit));
  });
  RegisterFilter(FILTER_CONFIRM, "StarSkillExist", [this] {
    if (plans_.LacksStarSkills()) warningCode_ += kWarnStarSkills;
  });
  RegisterFilter(FILTER_CONFIRM, "AirforceExist", [this] {
    if (plans_.LacksAirForce()) warningCode_ += kWarnAirForce;
  });
}

void clsTeamConfigPanel::SetRaceDisabled(std::set<Race> races, std::string raceName) {
  // `races` are the banned ones, while `raceName` is the one left to choose. As a FILTER_ALL check
  // it runs again after any other kind, so rebuilt buttons are disabled anew.
  RegisterFilter(FILTER_ALL, "RoleRaceLimit", [this, races = std::move(races), raceName = std::move(raceName)] {
    for (const Race race : races) {
      // The cast needs a race and its tab's group to share the same number.
      SetUsable(raceTabPath(static_cast<RaceGroup>(race)), false);
      if (plans_.HasRace(race)) SetConfirmButtonEnabled(false, fmt::format("只能选择{}兵种上阵", raceName));
    }
    ForEachInfoButton([&races](clsSoldierInfoButton& button) {
      if (races.contains(button.GetRow().CharRace)) button.SetTouchEnabled(false, "该种族不能使用");
    });
  });
}

void clsTeamConfigPanel::checkAndConfirm() {
  // The confirm checks have already added to the code when they were registered, and do so again
  // on each press, so the sum must start from zero.
  warningCode_ = 0;
  triggerFilter(FILTER_CONFIRM);
  if (warningCode_ == 0 || !isWarned()) return Confirm();
  // With both things lacking the code is 1 + 2 = 3, which picks the third text at index 2. The
  // plan goes through only if the player agrees and the screen is still there.
  MSG_BOX::Ask(std::string(kWarnings[warningCode_ - 1]), IfAlive(this, [this] { Confirm(); }));
}

void clsTeamConfigPanel::SavePlans() const { ACCOUNT::SetBattleArrayMap(plans_.WithCurrentFirst(), gameplayTagName_); }

void clsTeamConfigPanel::Confirm() {
  SavePlans();
  // Holds copies gathered while the screen is still whole; after Release the listeners are served
  // from these alone.
  const TeamConfirmData team{GetTroop(), GetBattleArray(), GetStarSkillMap()};
  Release();
  DispatchEvent(EVENT_EXIT_CONFIRM, team);
  USER::GetPlayer().DispatchEvent(EVENT_ENTER_BATTLE_BEGIN);
}

// Stores no plans itself, but OnRelease still passes on the unlock map, as it does after Confirm.
void clsTeamConfigPanel::Cancel() {
  Release();
  DispatchEvent(EVENT_EXIT_CANCEL);
}

TroopRef clsTeamConfigPanel::GetTroop(std::optional<double> initMp) const {
  if (GetRoleIdMap().empty()) return nullptr;
  SKILL::SkillList skills;
  // The skills follow the order of their boxes, and the box numbers are dropped.
  for (const auto& [skillId, grade] : std::views::values(GetStarSkillMap())) {
    skills.push_back(SKILL::CreateVirtualSkill(skillId, grade));
  }
  return TROOP::CreateByRoleIds(GetRoleIdMap(), skills, initMp);
}

std::shared_ptr<clsTeamConfigPanel> Create(std::string_view gameplayTag) {
  return clsTeamConfigPanel::MakeInstance(gameplayTag);
}

void Show(std::string_view gameplayTag, double transitionSeconds) { Create(gameplayTag)->Show(transitionSeconds); }

std::shared_ptr<clsTeamConfigPanel> GetInstance() { return clsTeamConfigPanel::FindInstance(); }

RoleMap getRoleMapByRoleIdMap(const RoleIdMap& roleIdMap) {
  // Works on a copy, so the caller's plan keeps the units that are left out here.
  RoleIdMap owned = roleIdMap;
  std::erase_if(owned, [](const auto& entry) { return !USER::GetPlayer().FindRole(entry.second); });
  return TEAM::CreateRolesByRoleIds(owned);
}

int64_t GetCombat(const RoleMap& roles, const StarSkillMap& starSkills) {
  std::map<int, GradedSkill> graded;
  // Keeps the slot as the key: skill 7 at grade 3 in slot 2 becomes graded[2] = {7, 3}.
  for (const auto& [slot, skill] : starSkills) graded[slot] = {skill.first, skill.second};
  return TEAM::GetCombat(roles, graded);
}

}  // namespace tormelix::TEAM_PANEL
