/*
 * Shows one hero at a time and rebuilds what depends on it when the arrows move on. Init makes the
 * bars and calls showHero, which drops the last hero's model and listeners, stores the new one in
 * shown_ and draws everything from there. The tab controller drives the panels through activateTab
 * and makePanel, with focused_ naming the open tab and panel_ holding its content. Changes of the
 * hero come back through onRoleUpdate, and changes of its fragments through refreshFragmentBar.
 * OnRelease undoes the registrations and drops the children before the base class releases.
 */
#include "screens/hero/hero_role_window.h"

#include <algorithm>
#include "core/event.h"

#include "core/hook.h"
#include "core/import.h"
#include "core/random.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "core/util.h"
#include "engine/action.h"
#include "engine/skeleton.h"
#include "engine/widgets/label.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/reward/new_role_window.h"
#include "screens/hero/equip_tab.h"
#include "screens/hero/info_tab.h"
#include "screens/hero/role_exp_window.h"
#include "screens/hero/role_starlevel_window.h"
#include "screens/hero/role_stat_window.h"
#include "screens/hero/skill_tab.h"
#include "ui/armature.h"
#include "ui/widget/float_text.h"

namespace tormelix::HERO_ROLE_WINDOW {
namespace {

namespace act = engine::act;

constexpr std::string_view kModel = "hero_panel.hero_model";
constexpr std::string_view kModelAnchor = "hero_panel.hero_model.model";
constexpr std::string_view kStarButton = "hero_panel.starlevel_panel.btn_uplevel";
constexpr std::string_view kFragmentBar = "hero_panel.starlevel_panel.progressbar_bg";
constexpr std::string_view kContainer = "hero_panel.info_panel";
constexpr std::string_view kTipHookKey = "roleEquipTabHook";

// `name` is the key that activateTab stores in focused_; `button` is the path of the control in
// the layout.
struct TabButton {
  std::string_view name;
  std::string_view button;
};
// makePanel and the locators compare "equip" and "skill" as literals, so a renamed entry must
// change there too. "attribute" has no comparison of its own and takes makePanel's last branch.
constexpr TabButton kTabs[] = {{"equip", "hero_panel.checkbtn_equip"},
                               {"skill", "hero_panel.checkbtn_skill"},
                               {"attribute", "hero_panel.checkbtn_nature"}};

// Reads the text as base 16, so "FF8000" becomes 16744448 before the conversion. std::stoul throws
// on text that does not start with a hex number.
engine::Color colorOf(const std::string& hex) {
  return UTIL::IntToC3b(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)));
}

// A missing node gives no rectangle, which lets the locators pass on a panel's null as it is.
std::optional<WidgetRect> rectOf(const engine::Node* node) {
  if (!node) return std::nullopt;
  const engine::Rect box = node->GetWorldBounds();
  return WidgetRect{box.x, box.y, box.width, box.height};
}

}  // namespace

// The hook holds a plain `this` and reads the window through the raw Parent pointer, so it skips
// the event when there is no window or the window is already released.
void clsTabPanel::armEntry(EventType<> type) {
  EnableNodeEvent(true);
  SetEnterHook("tabEnter", [this, type] {
    if (tab_.Parent && !tab_.Parent->IsReleased()) tab_.Parent->DispatchEvent(type);
  });
}

clsWindow::clsWindow(OCI oci)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::HeroWindow::kLayout),
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .AutoClose = true}),
      oci_(std::move(oci)) {}

void clsWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  // Handed over as a weak pointer, so the registration does not keep the window alive.
  ROLE_DETAIL_WINDOW::SetInstance(std::weak_ptr<ROLE_DETAIL_WINDOW::Window>(Ref(this)));
  expBar_ = LOADINGBAR::Create(&Child<engine::ProgressBar>("hero_panel.exp_panel.progressbar_bg.progressbar"),
                               &Child("hero_panel.exp_panel.progressbar_bg.exp"));
  fragmentBar_ = LOADINGBAR::Create(&Child<engine::ProgressBar>(std::string(kFragmentBar) + ".progressbar"));

  // The guide steps are reported after Close has been called.
  SetTouchCb("hero_panel.btn_close", engine::TouchPhase::Ended, [this](const auto&) {
    Close();
    for (const GuideStepName step : {GUIDE_STEP::UseEquip_7, GUIDE_STEP::HeroSkillUp_10, GUIDE_STEP::HeroUPStar_9})
      HOOK::DoStep(step);
  });
  SetBtnClickedCB("btn_left", [this] { ShowPrevious(); });
  SetBtnClickedCB("btn_right", [this] { ShowNext(); });
  SetBtnClickedCB("hero_panel.exp_panel.btn_upgrade", [this] {
    if (shown_.roleObj) ROLE_EXP_WINDOW::Open(shown_.roleObj, this);
  });
  SetBtnClickedCB(kStarButton, [this] { onStarup(); });
  SetTouchCb(kModel, engine::TouchPhase::Ended, [this](const auto&) { playSkillAnimation(); });

  // Last, because showHero writes to both bars, and on this first call also makes the tabs.
  showHero(oci_.roleInfo, true);
}

void clsWindow::afterOpen() {
  clsWindowBase::afterOpen();
  // The guide points into the window as the player first sees it, its equipment tab filled in.
  SelectTab("equip");
  for (const GuideStepName step : {GUIDE_STEP::UseEquip_4, GUIDE_STEP::HeroUpGrade_5, GUIDE_STEP::HeroEvolve_4,
                                   GUIDE_STEP::HeroUPStar_4, GUIDE_STEP::HeroSkillUp_11})
    HOOK::DoStep(step);
}

void clsWindow::afterClose() {
  // The callback is moved into a local before the base class closes, so that calling it afterwards
  // needs no member of the window, and a second close finds nothing to call.
  const FEATURES::BackCb onClose = std::exchange(oci_.onClose, nullptr);
  clsWindowBase::afterClose();
  if (onClose) onClose();
}

void clsWindow::OnRelease() {
  // Cleared only when it still points here: another window may have registered itself since.
  if (ROLE_DETAIL_WINDOW::GetInstance().get() == this) ROLE_DETAIL_WINDOW::SetInstance({});
  HOOK::DelHook(EquipInfoTips, kTipHookKey);
  dropPanel();
  dropHero();
  ReleaseAndReset(expBar_);
  ReleaseAndReset(fragmentBar_);
  ReleaseAndReset(tabs_);
  clsWindowBase::OnRelease();
}

std::string_view clsWindow::GetFocusedTab() const { return focused_; }

// Does nothing before Init has made the tabs or after OnRelease has dropped them.
void clsWindow::SelectTab(std::string_view name) {
  if (tabs_) tabs_->SelectTabByName(name);
}

// Takes away what belongs to the shown hero but leaves shown_, the panel and focused_. The
// listeners must go before shown_ changes, since their callbacks read shown_ and would draw the
// new hero on an update of the old one.
void clsWindow::dropHero() {
  ReleaseAndReset(model_);
  removeStarEffect();
  for (const auto& listener : heroListeners_) EVENT::RemoveEventListener(listener);
  heroListeners_.clear();
  EVENT::RemoveEventListener(fragmentListener_);
  fragmentListener_ = {};
}

// Needs an owned hero: roleObj is dereferenced throughout. Open asserts it and walk skips entries
// without one.
void clsWindow::showHero(const SummonRoleInfo& info, bool first) {
  dropHero();
  shown_ = info;
  // An entry may come without its table row; the drawing below reads the row, so it is looked up
  // first.
  if (!shown_.roleData) shown_.roleData = GetRoleInfo(shown_.roleId);
  addModel();
  showName();
  showFigures();
  showStars();
  refreshFragmentBar();
  // Kept as the starting point for the bar's next animation in onRoleUpdate.
  shownExp_ = shown_.roleObj->GetExp();
  expBar_->SetProgress(static_cast<double>(shownExp_));
  // A level without an experience limit gets 1, so the bar has a divider other than zero.
  expBar_->SetDivider(shown_.roleObj->GetExpLimit(shown_.roleObj->GetLevel()).value_or(1));
  expBar_->UpdateProgress();

  heroListeners_.push_back(
      AddEventListener(*shown_.roleObj, ROLE::EVENT_ROLE_UPDATE,
                       [this](const ROLE::RoleUpdate& update) { onRoleUpdate(update.key, update.from); }));
  heroListeners_.push_back(
      AddEventListener(*shown_.roleObj, ROLE::EVENT_ROLE_EQUIPMENT_EQUIP, [this](const auto&) { showCombat(); }));
  // Equip-all puts on its pieces with an event of its own, and they count as much as one put on by hand.
  heroListeners_.push_back(AddEventListener(*shown_.roleObj, ROLE::EVENT_ROLE_EQUIPMENT_ONETOUCH_EQUIP,
                                            [this](const auto&) { showCombat(); }));

  if (first) {
    makeTabs();
  } else if (!focused_.empty()) {
    // dropPanel leaves focused_ as it is, so the same tab comes back with the new hero's data. The
    // tab controller takes no part, as its active tab does not change.
    dropPanel();
    makePanel(focused_);
  }
}

// Fits the figure into 80% of the area's width and 70% of its height, so an area of 400 by 500
// leaves it 320 by 350. The row's display scale can then lower the result further, but never raise
// it.
void clsWindow::addModel() {
  const RoleRow& row = *shown_.roleData;
  model_ = AddChildByPath(kModelAnchor, ARMATURE::Create(row.ArmatureKey));
  engine::Skeleton& figure = model_->GetSkeleton();
  const engine::Size room = Child(kModel).GetSize();
  double scale = NEW_ROLE_WINDOW::FitScale(figure.GetSize(), {room.width * 0.8, room.height * 0.7});
  // Both factors must be positive, which also keeps the division below from meeting a zero. With
  // factors 2 and 1.5 the cap is 1 / 2 * 1.5 = 0.75: a fit of 0.9 drops to 0.75, while one of 0.6
  // stays.
  if (row.DisplayScaleX > 0 && row.DisplayScaleY > 0) {
    scale = std::min(scale, 1 / std::max(row.DisplayScaleX, row.DisplayScaleY) * 1.5);
  }
  figure.SetScale(scale);
  figure.SetPosition({});
  figure.SetRotation(0);
  model_->Play({.name = ARMATURE::ANIMATION_MAP::IDLE});
}

// Answers a tap on the model with one of the animations listed for the hero's skills, then goes
// back to idle. A number that two skills share is in the draw twice.
void clsWindow::playSkillAnimation() {
  const std::map<int, int>& animations = shown_.roleData->SkillArmature;
  if (!model_ || animations.empty()) return;
  std::vector<int> numbers;
  for (const auto& [skill, number] : animations) numbers.push_back(number);
  const std::string name = fmt::format("skill_{}", RandomValue(numbers));
  // A repeated tap does not restart the animation that is already running.
  if (model_->GetAnimationName() == name) return;
  // A number in the table may have no animation in this skeleton; the model then carries on as it
  // was.
  if (!model_->GetAnimationInfo(name)) return;
  model_->Play({.name = name,
                .typeFrame = true,
                .timerTag = TIMER::COMMAND_TAG,
                .onEnd = IfAlive(this, [this] {
                  // IfAlive covers the window but not the model, which dropHero may have reset in
                  // the meantime.
                  if (model_) model_->Play({.name = ARMATURE::ANIMATION_MAP::IDLE});
                })});
}

// A quality row can add a suffix: "Rhea" with the extra text "+2" reads "Rhea +2". Runs again on a
// change of quality, since suffix and colour both come from that row.
void clsWindow::showName() {
  const ROLE::clsRole& hero = *shown_.roleObj;
  const QualityViewRow* view = hero.GetQualityViewData();
  std::string name = shown_.roleData->Name;
  if (view && view->ExtraText) name += " " + *view->ExtraText;
  SetLabelText("hero_panel.hero_model.name", name);
  if (view) SetColor("hero_panel.hero_model.name", colorOf(view->ColorValue));
}

void clsWindow::showFigures() {
  const RoleRow& row = *shown_.roleData;
  const ROLE::clsRole& hero = *shown_.roleObj;
  if (const std::string icon = NEW_ROLE_WINDOW::GetTypeIconByTypeAndRace(row.CharType, row.CharRace); !icon.empty()) {
    SetImage("hero_panel.hero_model.type", icon);
  }
  SetLabelText("hero_panel.img_grade.grade", "{}", hero.GetLevel());
  SetLabelText("hero_panel.img_range.range", "{}", row.AttRange);
  SetLabelText("hero_panel.img_cost.cost", "{}", hero.GetAttr(Attribute::Cost).value_or(0));
  SetImage("hero_panel.img_volume.volume",
           NEW_ROLE_WINDOW::GetVolumeIconByCapacity(row.InitCapacity.columns, row.InitCapacity.rows));
  showCombat();
}

void clsWindow::showCombat() { SetLabelText("hero_panel.img_combat.combat", "{}", shown_.roleObj->GetCombat()); }

// Shows the one badge whose number equals the star count and hides the rest: at 3 stars level3 is
// visible, and at 0 none is.
void clsWindow::showStars() {
  for (int star = 1; star <= ROLE::ROLE_STAR_MAX; ++star) {
    SetVisible(fmt::format("hero_panel.hero_model.level_panel.level{}", star), star == shown_.roleObj->GetStar());
  }
}

void clsWindow::removeStarEffect() { ReleaseAndReset(starEffect_); }

// Redraws the fragments held against those required and sets the listener for the next change. It
// removes the old effect and listener first, so it can run repeatedly without piling them up.
void clsWindow::refreshFragmentBar() {
  removeStarEffect();
  const ROLE::clsRole& hero = *shown_.roleObj;
  const std::string text = std::string(kFragmentBar);
  const bool top = hero.GetStar() >= ROLE::ROLE_STAR_MAX;
  for (const char* label : {".starlevel", ".starlevel_max", ".img"}) SetVisible(text + label, !top);
  EVENT::RemoveEventListener(fragmentListener_);
  fragmentListener_ = {};
  // At the top star there is nothing left to collect: the bar stands full, the labels are hidden
  // and no listener is set.
  if (top) {
    fragmentBar_->SetDivider(100);
    fragmentBar_->UpdateProgress(100);
    return;
  }
  const Sheet<int, Requirement>& table = shown_.roleData->StarupRequirement;
  const Requirement* cost = table.Find(hero.GetStar());
  // A star count without a row falls back to the row below, so 4 stars with no row of their own
  // show the requirement of 3.
  if (!cost) cost = table.Find(hero.GetStar() - 1);
  if (!cost || cost->item.empty()) return;
  // Just the first item of the requirement is shown and followed, even if the row lists more.
  const auto [fragment, required] = *cost->item.begin();
  const int held = ITEM::GetAmountByTypeId(fragment);
  // The effect marks the button once the amount suffices: with 20 required, 19 held leaves it
  // plain and 20 lights it.
  if (held >= required) {
    starEffect_ = AddChildByPath(kStarButton, ARMATURE::Create("tuibianfull_ui"));
    starEffect_->SetPosition(Child(kStarButton).GetSize().Center());
    starEffect_->GetNode()->SetScale(2);
    starEffect_->Play({.name = "play1"});
  }
  fragmentBar_->SetDivider(required);
  fragmentBar_->UpdateProgress(held);
  SetLabelText(text + ".starlevel", "{}", held);
  SetLabelText(text + ".starlevel_max", "{}", required);

  USER::clsUser& player = USER::GetPlayer();
  // A held stack reports its own changes. Without one there is nothing to listen to, so the
  // player's item creation is followed instead, and the refresh it triggers finds the stack and
  // moves over to it.
  if (const auto item = player.FindItem(fragment)) {
    fragmentListener_ = AddEventListener(*item, ITEM::EVENT_ITEM_UPDATE, [this](const ITEM::ItemUpdate& update) {
      if (update.key == "Amount") refreshFragmentBar();
    });
  } else {
    fragmentListener_ = AddEventListener(player, USER::EVENT_ITEM_CREATE, [this, fragment](int typeId) {
      if (typeId == fragment) refreshFragmentBar();
    });
  }
}

// At the top star a tap just plays a notice over the bar. Below it, the hero's own Starup decides,
// with one callback for a lack of fragments and one for success.
void clsWindow::onStarup() {
  ROLE::clsRole& hero = *shown_.roleObj;
  if (hero.GetStar() >= ROLE::ROLE_STAR_MAX) {
    removeStarEffect();
    starEffect_ = AddChildByPath(kFragmentBar, ARMATURE::Create("tuibiantiaozi_ui"));
    starEffect_->SetPosition(Child(kFragmentBar).GetSize().Center());
    starEffect_->GetNode()->SetScale(1.5);
    starEffect_->Play({.name = "play1", .loop = 1});
    return;
  }
  const Requirement* cost = shown_.roleData->StarupRequirement.Find(hero.GetStar());
  // Copied, so that the callback below owns its list; without a requirement the list is empty and
  // no window opens.
  const ItemCounts fragments = cost ? cost->item : ItemCounts{};
  // Read before the star-up, because the result window compares against it and the hero's own
  // figure changes with the star.
  const int64_t combatBefore = hero.GetCombat();
  const auto onShort = [fragments] {
    if (!fragments.empty()) ROLE_STARLEVEL_WINDOW::Open(fragments, false, false);
  };
  const auto onDone = IfAlive(this, [this, combatBefore] {
    auto effect = AddChildByPath(kModelAnchor, ARMATURE::Create("role_tuibian"));
    effect->GetNode()->SetScale(2);
    effect->Play({.name = "play1", .loop = 1});
    // Kept in a pointer of its own: the arrows may replace shown_.roleObj during the delay, and
    // the result must still be about this hero.
    const std::shared_ptr<ROLE::clsRole> hero = shown_.roleObj;
    TIMER::ObjCallOnce(
        this, 0.2,
        [this, effect, hero, combatBefore] {
          RemoveChildByPath(kModelAnchor, effect.get());
          ROLE_STARLEVEL_WINDOW::CreateStarupResult(hero, combatBefore)->Open();
        },
        TIMER::COMMAND_TAG, TIMER::TYPE_FRAME);
  });
  if (hero.Starup(onShort, onDone)) removeStarEffect();
}

// Redraws by the key that changed, then refreshes what may depend on any of them: combat, cost and
// the open panel. The previous value in `from` is not used, as shownExp_ already remembers what
// the bar last showed.
void clsWindow::onRoleUpdate(std::string_view key, std::optional<int64_t> from) {
  const ROLE::clsRole& hero = *shown_.roleObj;
  if (key == "Star") {
    showStars();
    refreshFragmentBar();
  } else if (key == "Level" || key == "Exp") {
    SetLabelText("hero_panel.img_grade.grade", "{}", hero.GetLevel());
    expBar_->SetDivider(hero.GetExpLimit(hero.GetLevel()).value_or(1));
    const double before = static_cast<double>(shownExp_);
    shownExp_ = hero.GetExp();
    // A new level starts the bar from empty, while a plain gain goes on from the old amount: "Exp"
    // from 80 to 120 plays 80 to 120, but "Level" with 15 experience plays 0 to 15.
    expBar_->Play(0.1, static_cast<double>(shownExp_), key == "Level" ? 0.0 : before);
  } else if (key == "Quality") {
    showName();
  }
  (void)from;
  showCombat();
  SetLabelText("hero_panel.img_cost.cost", "{}", hero.GetAttr(Attribute::Cost).value_or(0));
  if (panel_) panel_->Refresh();
}

// Moves to the next entry in the given direction that the player owns and the filter accepts,
// wrapping at the ends. Nothing happens without a list, when the shown hero is not in it, or when
// no other entry qualifies.
void clsWindow::walk(int step) {
  if (!oci_.summonedRoles || oci_.summonedRoles->empty()) return;
  const WalkList& list = *oci_.summonedRoles;
  const auto here =
      std::ranges::find_if(list, [&](const SummonRoleInfo& entry) { return entry.roleId == shown_.roleId; });
  if (here == list.end()) return;
  const auto size = static_cast<int>(list.size());
  const int start = static_cast<int>(here - list.begin());
  // Starts at 1 and stops before `size`, so the shown hero itself is not tried and a list of one
  // ends at once.
  for (int i = 1; i < size; ++i) {
    // The remainder of a negative number is negative in C++, hence the added size: from index 0 of
    // 5 with step -1, -1 % 5 is -1, plus 5 is 4, the last entry.
    const SummonRoleInfo& entry = list[((start + step * i) % size + size) % size];
    if (!entry.roleObj) continue;
    if (oci_.roleFilter && !oci_.roleFilter(entry)) continue;
    showHero(entry, false);
    return;
  }
}

void clsWindow::makeTabs() {
  tabs_ = TAB::CreateController();
  for (const TabButton& tab : kTabs) {
    const auto made = TAB::CreateTab(*tabs_, Child(tab.button), nullptr, std::string(tab.name));
    // The captured name is a view into kTabs, whose literals live as long as the program.
    AddEventListener(*made, TAB::EVENT_BEFORE_ACTIVE, [this, name = tab.name] { activateTab(name); });
    // The panel has to be gone before the next tab's activateTab, which makes none while one is
    // there.
    AddEventListener(*made, TAB::EVENT_BEFORE_INACTIVE, [this] {
      dropPanel();
      focused_.clear();
    });
  }
}

void clsWindow::activateTab(std::string_view name) {
  if (HOOK::IsStepAwaited(GUIDE_STEP::HeroSkillUp_5)) HOOK::DoStep(GUIDE_STEP::HeroSkillUp_5);
  // Set before the panel is made: the locators check focused_, and the panel's entry event may
  // lead straight to them.
  focused_ = std::string(name);
  if (!panel_) makePanel(name);
}

// Empties panel_ before the child is removed, so that code running during the removal finds no
// current panel. The local pointer keeps the panel alive until then.
void clsWindow::dropPanel() {
  if (!panel_) return;
  const std::shared_ptr<clsTabPanel> panel = std::exchange(panel_, nullptr);
  RemoveChildByPath(kContainer, panel.get());
}

void clsWindow::makePanel(std::string_view name) {
  const clsTabPanel::OCI data{
      .Parent = this, .RoleId = shown_.roleId, .RoleData = shown_.roleData, .RoleObj = shown_.roleObj};
  if (name == "equip") {
    // dropPanel leaves this hook in place; OnRelease removes it by its key. The weak reference
    // makes a tip that comes after the window's end do nothing.
    HOOK::AddHook(EquipInfoTips, kTipHookKey, [weak = Weak(this)](const std::string& text) {
      if (const auto window = weak.lock(); IsAlive(window)) window->showEquipTip(text);
    });
    panel_ = New<HERO_ROLE_EQUIP_TAB_WIDGET::clsWidget>(data);
  } else if (name == "skill") {
    panel_ = New<HERO_ROLE_SKILL_TAB_WIDGET::clsWidget>(data);
  } else {
    panel_ = New<HERO_ROLE_INFO_TAB_WIDGET::clsWidget>(data);
  }
  // Current first, so that a locator called from the panel's entry event finds it.
  AddChildByPath(kContainer, panel_);
}

// Floats the text up over the model and then releases it. In an area 200 by 300 with a tip 20
// high, it starts at y = 150 + 10 = 160 and ends at 270 - 10 = 260.
void clsWindow::showEquipTip(const std::string& text) {
  engine::Node& area = Child<engine::Node>(kModel);
  const engine::Size room = area.GetSize();
  const auto tip =
      FLOAT_TEXT::Create(FLOAT_TEXT::TYPE_TTF, text, FLOAT_TEXT::DEFAULT_FONT, {.Size = 25, .OutlineSize = 2});
  tip->SetColor({82, 255, 110});
  tip->AddTo(area, 10);
  const double height = tip->GetSize().height;
  tip->SetPosition({room.width / 2, room.height / 2 + height / 2});
  // The closing call holds the tip's pointer, so the tip lasts through the move and is released at
  // its end.
  tip->Run(act::Sequence({act::MoveTo(0.5, {room.width / 2, room.height * 0.9 - height / 2}),
                          act::Call(IfAlive(tip.get(), [tip] { tip->Release(); }))}));
}

// Checks the tab as well as the panel, and a slot for which the panel has no widget also gives
// nothing.
std::optional<WidgetRect> clsWindow::GetWidgetWorldPositionAndRectByEquipPos(int equipPos) const {
  if (focused_ != "equip" || !panel_) return std::nullopt;
  return rectOf(panel_->getItemWidgetByEquipPos(equipPos));
}

// Takes the slot from the last character, so "equip_3" means slot 3 and "slot12" means slot 2.
// Text that is empty or does not end in 1 to 7 gives nothing.
std::optional<WidgetRect> clsWindow::GetWidgetWorldPositionAndRectByEquipPos(std::string_view equipPos) const {
  if (equipPos.empty()) return std::nullopt;
  const char last = equipPos.back();
  if (last < '1' || last > '7') return std::nullopt;
  return GetWidgetWorldPositionAndRectByEquipPos(last - '0');
}

namespace {
std::optional<engine::Rect> asRect(const std::optional<WidgetRect>& rect) {
  if (!rect) return std::nullopt;
  return engine::Rect{rect->x, rect->y, rect->width, rect->height};
}
}  // namespace

// This and the next two answer the guide's interface through the locators, changing only the
// rectangle's type.
std::optional<engine::Rect> clsWindow::FindEquipSlot(int slot) const {
  return asRect(GetWidgetWorldPositionAndRectByEquipPos(slot));
}
std::optional<engine::Rect> clsWindow::FindSkill(int skillId) const {
  return asRect(GetWidgetWorldPositionAndRectBySkillId(skillId));
}
std::optional<engine::Rect> clsWindow::FindEvolveButton() const {
  return asRect(GetWidgetWorldPositionAndRectByEvolveBtn());
}

std::optional<WidgetRect> clsWindow::GetWidgetWorldPositionAndRectByEvolveBtn() const {
  if (focused_ != "equip" || !panel_) return std::nullopt;
  return rectOf(panel_->getEvolveBtn());
}

std::optional<WidgetRect> clsWindow::GetWidgetWorldPositionAndRectBySkillId(int skillId) const {
  if (focused_ != "skill" || !panel_) return std::nullopt;
  return rectOf(panel_->getItemWidgetBySkillId(skillId));
}

// Asks the hero and not the panel, so the answer does not depend on which tab is open.
std::shared_ptr<EQUIPMENT::clsEquipment> clsWindow::CheckEquip(int slot) const {
  return shown_.roleObj ? shown_.roleObj->GetEquipment(slot) : nullptr;
}

std::shared_ptr<clsWindow> Open(SummonRoleInfo roleInfo, std::shared_ptr<const WalkList> summonedRoles,
                                RoleFilter roleFilter, FEATURES::BackCb onClose) {
  // Checked here because showHero uses the object without testing it.
  Assert(roleInfo.roleObj != nullptr, "the hero window shows an owned hero");
  return WINDOW_BASE::Open<clsWindow>(clsWindow::OCI{.roleInfo = std::move(roleInfo),
                                                     .summonedRoles = std::move(summonedRoles),
                                                     .roleFilter = std::move(roleFilter),
                                                     .onClose = std::move(onClose)});
}

const RoleRow* GetRoleInfo(int typeId) { return ROLE::GetRoleData(typeId); }

const SkillRow* GetSkillInfo(int typeId) { return GImport<SkillTable>().Skill.Find(typeId); }

void Init() {
  FEATURES::Register(kHeroWindow, [](SummonRoleInfo info, std::shared_ptr<const WalkList> list, RoleFilter filter) {
    Open(std::move(info), std::move(list), std::move(filter));
  });
  FEATURES::Register(ROLE_DETAIL_WINDOW::kRoleDetail, [](const std::shared_ptr<ROLE::clsRole>& hero,
                                                         FEATURES::BackCb back) {
    if (!hero) return;
    SummonRoleInfo info{.roleId = hero->GetTypeId(), .roleData = ROLE::GetRoleData(hero->GetTypeId()), .roleObj = hero};
    // A list of this one hero leaves the arrows nowhere to go. It is built before `info` is moved
    // into Open, which would leave nothing to copy.
    auto list = std::make_shared<WalkList>(WalkList{info});
    Open(std::move(info), std::move(list), {}, std::move(back));
  });
  ROLE_STARLEVEL_WINDOW::Init();
  ROLE_STAT_WINDOW::Init();
}

}  // namespace tormelix::HERO_ROLE_WINDOW
