/*
 * Runs the summon camp: one window with three tabs, on a scene pushed for it. Create() pushes the
 * scene and builds the window, Open() then opens it, and afterOpen() selects the tab that was
 * asked for. From there the tab events drive everything: activation builds a page and makes it
 * current_, while deactivation or release of the tab drops it. A page is held both by its Tab
 * entry and by current_, so dropPage() and OnRelease() have to clear both. onClose() gives the
 * main panel back to the scene underneath.
 */
#include "screens/summon/summon_camp_window.h"

#include "core/const.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/main_panel.h"
#include "screens/common/optional_guide.h"
#include "screens/common/shared_features.h"
#include "screens/summon/summon_tab_map.h"
#include "screens/summon/summon_tab_role.h"
#include "screens/summon/summon_tab_starskill.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/widget/tab.h"

namespace tormelix::SUMMON_CAMP_WINDOW {
namespace {

constexpr double kFadeSeconds = 0.1;
constexpr double kVisibleDelay = 0.1;

constexpr GuideStepName kOpeningSteps[] = {
    GUIDE_STEP::UseEquip_3,   GUIDE_STEP::NewJujishou_3, GUIDE_STEP::NewStarSkill_3, GUIDE_STEP::HeroEvolve_3,
    GUIDE_STEP::HeroUPStar_3, GUIDE_STEP::HeroUpGrade_3, GUIDE_STEP::HeroSkillUp_3,  GUIDE_STEP::StarskillUpGrade_2};
constexpr GuideStepName kClosingSteps[] = {GUIDE_STEP::ArrangeJujishou_3, GUIDE_STEP::SetStarSkill_3,
                                           GUIDE_STEP::SetStarSkill_10,   GUIDE_STEP::ArrangeJujishou_1,
                                           GUIDE_STEP::ThirdBattle_4,     GUIDE_STEP::FourthBattle_4};

// The names are the ones Init() passes to addTab(). Anything other than "role" or "starskill" gets
// the map page, so a new tab needs a branch of its own here.
std::shared_ptr<clsCampPage> makePage(std::string_view name, clsSummonCampWindow& camp, TAB::clsTab& tab) {
  if (name == "role") return New<SUMMON_TAB_ROLE::clsSummonTabRole>(camp, tab);
  if (name == "starskill") return New<SUMMON_TAB_STARSKILL::clsSummonTabStarSkill>(camp, tab);
  return New<SUMMON_TAB_MAP::clsSummonTabMap>(camp, tab);
}

}  // namespace

clsSummonCampWindow::clsSummonCampWindow(OCI oci)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(kLayout), .MaskDisabled = true}), oci_(std::move(oci)) {}

void clsSummonCampWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetTouchCb("btn_close", engine::TouchPhase::Ended, [this](const auto&) { onClose(); });
  controller_ = TAB::CreateController();
  addTab("role", "panel.set_info.check_btn_panel.check_btn_role");
  addTab("starskill", GUIDE_TARGETS::SummonCamp::kStarSkillTabButton);
  addTab("map", "panel.set_info.check_btn_panel.check_btn_map");
}

void clsSummonCampWindow::addTab(std::string name, std::string_view button) {
  auto& entry = tabs_.emplace_back(Tab{.name = std::move(name)});
  entry.tab = TAB::CreateTab(*controller_, Child(button), nullptr, entry.name);
  // The vector is complete before any tab can fire, so the entries stay where they are.
  const size_t index = tabs_.size() - 1;
  // The listeners capture an index and look the entry up when they run, because a reference taken
  // here would dangle once a later addTab() makes the vector grow.
  AddEventListener(*entry.tab, TAB::EVENT_AFTER_ACTIVE, [this, index] { onTabActive(tabs_[index]); });
  AddEventListener(*entry.tab, TAB::EVENT_AFTER_INACTIVE, [this, index] { dropPage(tabs_[index]); });
  AddEventListener(*entry.tab, TAB::EVENT_TAB_RELEASE, [this, index] { dropPage(tabs_[index]); });
}

void clsSummonCampWindow::afterOpen() {
  clsWindowBase::afterOpen();
  for (const GuideStepName step : kOpeningSteps) HOOK::DoStep(step);
  SelectTab(oci_.TabName, oci_.SubTabName);
  TIMER::ObjCallOnce(this, kVisibleDelay, [this] { DispatchEvent(SUMMON_CAMP_WINDOW_VISIBLE); });
}

void clsSummonCampWindow::SelectTab(std::string_view tabName, std::string_view subTabName) {
  TAB::clsTab& tab = controller_->GetTabByName(tabName);
  // Selecting the tab raises its after-active event, and onTabActive() then fills entry.page. The
  // loop below needs that page to pass the sub tab on; while an entry has none, the sub tab is
  // skipped.
  controller_->SelectTab(tab);
  if (tabName != "role") return;
  for (const Tab& entry : tabs_) {
    if (entry.tab.get() == &tab && entry.page) entry.page->SelectTabByName(subTabName);
  }
}

void clsSummonCampWindow::onTabActive(Tab& tab) {
  if (!tab.page) tab.page = makePage(tab.name, *this, *tab.tab);
  current_ = tab.page;
  current_->TabActive();
  TIMER::ObjCallOnce(this, 0, [] { HOOK::DoStep(GUIDE_STEP::NewJujishou_4); });
}

void clsSummonCampWindow::dropPage(Tab& tab) {
  // The page is moved out before anything else runs, so the entry is already empty if the tab's
  // release event follows its inactive event, or if TabInactive() leads back here. The page is
  // therefore not released twice.
  const auto page = std::move(tab.page);
  if (!IsAlive(page)) return;
  page->TabInactive();
  // Another tab's page may be current by now, so the pointer is cleared only if it still names the
  // page being dropped.
  if (current_ == page) current_.reset();
  page->Release();
}

std::optional<engine::Rect> clsSummonCampWindow::GetWidgetWorldPositionAndRectByRoleId(int roleId) const {
  // No current page and a page without the card look the same to the caller: clsCampPage answers
  // nullopt unless a page overrides the method.
  return current_ ? current_->RectOfRole(roleId) : std::nullopt;
}

bool clsSummonCampWindow::IsOutOfView(const engine::Rect& card) const {
  const engine::Node* list = GetChildByPath(kScrollView);
  if (!list) return false;
  const engine::Rect view = list->GetWorldBounds();
  const engine::Vec2 middle = card.Center();
  // Only the middle of the card counts, and the edges of the list are still inside. In a list that
  // spans 100 to 500 vertically, a card from 40 to 180 has its middle at 110 and is in view,
  // though its lower part is cut off.
  return middle.x < view.x || middle.x > view.Right() || middle.y < view.y || middle.y > view.Top();
}

std::optional<engine::Rect> clsSummonCampWindow::GetWidgetWorldPositionAndRectByStarSkillId(int starSkillId) const {
  return current_ ? current_->RectOfStarSkill(starSkillId) : std::nullopt;
}

void clsSummonCampWindow::SetBackground(std::shared_ptr<AUTO_SCROLL_BG::clsAutoScrollBg> background) {
  background_ = std::move(background);
}

void clsSummonCampWindow::ShowSidePanel(SidePanel shown) {
  // For kTechPoint both comparisons are false, so both filter panels are hidden and disabled
  // before the third panel is shown. That one only changes its visibility.
  for (const auto& [panel, path] :
       {std::pair{SidePanel::kRace, kRacePanel}, std::pair{SidePanel::kRaceMap, kRaceMapPanel}}) {
    SetVisible(path, shown == panel);
    Child(path).SetEnabled(shown == panel);
  }
  SetVisible(kTechPointPanel, shown == SidePanel::kTechPoint);
}

// Not the window manager's close: the camp takes its scene with it, and says so to no window listener.
void clsSummonCampWindow::onClose() {
  // Copied to a local because it is needed after Release(). The reference in self keeps the object
  // in memory until the method returns, whatever the pop and the release let go of.
  const bool palette = savedPalette_;
  const auto self = Ref(this);
  SCENE::PopScene();
  // The pop has to come first: the running scene is then the one the camp covered, and that scene
  // gets the main panel back.
  MAIN_PANEL::SetMainPanel(*SCENE::GetRunningScene());
  Release();
  MAIN_PANEL::UpdateStatus({.b = palette});
  for (const GuideStepName step : kClosingSteps) HOOK::DoStep(step);
  HOOK::DoHook(HOOK::HookType::BackToMainLayer);
  if (const auto player = USER::GetInstance()) player->DispatchEvent(OPTIONAL_GUIDE::EVENT_ALL_THREE_START_ARRIVE);
}

void clsSummonCampWindow::OnRelease() {
  // The current page's entry is emptied first, so that a tab event raised while the controller is
  // released finds nothing to drop; the page itself is ended just below, through current_. Without
  // a current page the comparison matches only entries that are already empty.
  for (Tab& tab : tabs_) {
    if (tab.page == current_) tab.page.reset();
  }
  if (const auto page = std::move(current_); IsAlive(page)) {
    page->TabInactive();
    page->Release();
  }
  // The controller goes after the page, which holds plain references to this window and to its
  // tab.
  ReleaseAndReset(controller_);
  ReleaseAndReset(background_);
  clsWindowBase::OnRelease();
}

std::shared_ptr<clsSummonCampWindow> Create(std::string tabName, std::string subTabName) {
  // Read before SetMainPanel() and UpdateStatus() change the panel, since onClose() restores the
  // palette from this value.
  const bool palette = MAIN_PANEL::GetPanelEnabled("btn_panel");
  const auto scene = New<SCENE::clsScene>();
  MAIN_PANEL::SetMainPanel(*scene);
  SCENE::PushScene(*scene, kFadeSeconds);
  auto background = AUTO_SCROLL_BG::Create("publish/map/main_bg.png");
  background->SetPosition({CONST::VISIBLE_WIDTH() / 2, CONST::VISIBLE_HEIGHT() / 2});
  background->AddTo(scene->Canvas(SCENE::CANVAS_BG));
  MAIN_PANEL::UpdateStatus({});
  auto camp = WINDOW_BASE::CreateOn<clsSummonCampWindow>(scene.get(), clsSummonCampWindow::OCI{
                                                                          .TabName = std::move(tabName),
                                                                          .SubTabName = std::move(subTabName),
                                                                      });
  camp->SetBackground(std::move(background));
  camp->SetSavedPalette(palette);
  return camp;
}

std::shared_ptr<clsSummonCampWindow> Open(std::string tabName, std::string subTabName) {
  auto camp = Create(std::move(tabName), std::move(subTabName));
  camp->Open();
  return camp;
}

std::shared_ptr<clsSummonCampWindow> GetInstance() { return clsSummonCampWindow::FindInstance(); }

void Init() {
  FEATURES::Register(FEATURES::kSummonCamp, [] { Open(); });
  // Only the tab name is passed on, so the sub tab falls back to "all".
  FEATURES::Register(FEATURES::kSummonCampTab, [](std::string_view tab) { Open(std::string(tab)); });
}

}  // namespace tormelix::SUMMON_CAMP_WINDOW
