#include "screens/guide/step_runner.h"

#include <algorithm>
#include <iterator>

#include "core/const.h"
#include "core/event.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/hero_window.h"
#include "screens/common/main_panel.h"
#include "screens/guide/drag_mask_widget.h"
#include "screens/guide/layer_tags.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/talk_window.h"
#include "screens/guide/universe_guide.h"
#include "ui/window/window_base.h"

namespace tormelix::GUIDE_STEPS {
namespace {

using enum GuideOperation;

using GUIDE_LAYERS::HERO_ROLE_WINDOW_MASK_ID;
using GUIDE_LAYERS::ROLE_WINDOW_MASK_ID;
constexpr int kWaitingLayerZ = 100;
// A card or a slot that is still not there after so long will not come.
constexpr double kTargetPatience = 3;
constexpr double kPollSeconds = 1.0 / 30;

engine::Size visibleSize() { return {CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()}; }

// The stencil and the hole of a control; a control that is not on screen has none.
std::optional<Target> targetOf(std::shared_ptr<UI_BASE::clsUIBase> screen, std::string_view path) {
  if (!screen) return std::nullopt;
  engine::Node* widget = screen->GetChildByPath(path);
  if (!widget || !widget->IsShown()) return std::nullopt;
  return Target{.screen = std::move(screen), .widget = widget, .hole = widget->GetWorldBounds()};
}

// A control of a page of the summon window, its spotlight on the window. A unit button is lit by the size of a unit's
// card, its top edge kept; the lessons cut off the strip of a button of the race tab where the unit's name stands.
std::optional<Target> summonTabTarget(GUIDE_TARGETS::SummonWindow::Tab tab, const GuideStep& row, GuideEngine engine) {
  using enum GUIDE_TARGETS::SummonWindow::Tab;
  std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
  const auto* summon = dynamic_cast<const GUIDE_TARGETS::SummonWindow*>(window.get());
  const UI_BASE::clsUIBase* page = summon ? summon->GetTabPage(tab) : nullptr;
  const std::string& path = row.ButtonPath.value_or("");
  engine::Node* widget = page ? page->GetChildByPath(path) : nullptr;
  if (!widget || !widget->IsShown()) return std::nullopt;
  Target target{.screen = std::move(window), .widget = widget, .hole = widget->GetWorldBounds()};
  if (tab == kStarSkillTab) return target;
  const bool lesson = engine == GuideEngine::Optional;
  std::optional<engine::Size> size;
  if (tab == kHeroTab) {
    size = summon->GetRoleButtonSizeHero();
  } else {
    size = lesson ? summon->GetLessonButtonSizeRen(path) : summon->GetRoleButtonSizeRen();
  }
  if (!size) return std::nullopt;
  engine::Rect& hole = target.hole;
  const double cut = lesson && tab == kRaceTab ? GUIDE_TARGETS::SummonWindow::kRaceButtonNameHeight : 0;
  hole = {hole.x, hole.Top() - size->height + cut, size->width, size->height - cut};
  return target;
}

bool isWithin(const engine::Node* node, const engine::Node& ancestor) {
  while (node && node != &ancestor) node = node->GetParent();
  return node != nullptr;
}

// Whether a touch there would reach that screen before anything else but the guide's own layers.
bool isHeardFirstBy(engine::Vec2 point, const engine::Node& screen) {
  const engine::Node& guide = MASK_WIDGET::GuideCanvas();
  for (const engine::Node* hearer : GetDirector().GetInput().NodesAt(point)) {
    if (!isWithin(hearer, guide)) return isWithin(hearer, screen);
  }
  return false;
}

engine::NodePtr addWaitingLayer(UI_BASE::clsUIBase& screen, int tag) {
  screen.GetCProto().RemoveChildByTag(tag);
  auto layer = MASK_WIDGET::CreateMaskLayer();
  screen.GetCProto().AddChild(layer, kWaitingLayerZ, tag);
  return layer;
}

// A generic button step whose window is the active one, built, and has no such button.
bool lacksButton(const GuideStep& row) {
  const std::string& layout = row.JsonFilePath.value_or("");
  const std::string& path = row.ButtonPath.value_or("");
  if (layout == GUIDE_TARGETS::MainPanel::kLayout || row.PlanetID || row.GalaxyID || path.empty()) return false;
  // The hero window gives where these are, as they have no path of their own.
  if (row.Button.kind == GuideButton::Kind::Skill) return false;
  if (layout == GUIDE_TARGETS::HeroWindow::kLayout && GUIDE_TARGETS::HeroWindow::IsEvolveButton(path)) return false;
  const std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
  return window && window->GetCProto().GetLayoutName() == layout && window->GetCProto().IsOnStage() &&
         !window->GetChildByPath(path);
}

void setBeside(MASK_WIDGET::clsMaskWidget& mask, const GuideStep& row, const Target& target) {
  InSight kept = SightOfStep(row, target);
  mask.SetBeside(std::move(kept.spoken), std::move(kept.read), kept.closing);
}

}  // namespace

std::optional<GuideStepRow> FindStep(GuideStepName step) { return GImport<NewbieGuideTable>().FindStep(step); }

std::optional<GuideStepRow> FindStepNamed(std::string_view step) { return GImport<NewbieGuideTable>().FindStep(step); }

HookNameMap HookNamesOf(const StarterMap& starters) {
  HookNameMap hooks;
  for (const auto& [event, starter] : starters) {
    const std::optional<HOOK::Hook<>> hook = HOOK::EventHook(event);
    Assert(hook.has_value(), fmt::format("the guide's table has no event {}", event));
    hooks.emplace(event, *hook);
  }
  return hooks;
}

void AddStarterHooks(const StarterMap& starters, const HookNameMap& hooks, std::string_view keySuffix,
                     const std::function<bool(const GuideEventRow&)>& picks) {
  for (const auto& [row, event] : GImport<NewbieGuideTable>().EventTotal) {
    if (!picks(event)) continue;
    const auto starter = starters.find(event.EventName);
    const auto hook = hooks.find(event.EventName);
    if (starter == starters.end() || hook == hooks.end()) continue;
    HOOK::AddHook(hook->second, fmt::format("uniq{}{}", event.EventName, keySuffix), starter->second);
  }
}

InSight SightOfStep(const GuideStep& row, const Target& target) {
  if (!target.screen) return {};
  GUIDE_TARGETS::Sight sight(*target.screen, row, target.hole, target.widget);
  GUIDE_TARGETS::KeepDeclared(sight);
  // The controls beside the lit one, named by their paths; of a list, its entries, as the room that they leave in it
  // is free.
  const auto controlsIn = [&](const engine::Node& parent, std::string_view parentPath) {
    for (const auto& child : parent.GetChildren()) {
      const auto* control = dynamic_cast<const engine::Widget*>(child.get());
      if (!control || !control->IsTouchable() || !child->IsShown()) continue;
      const engine::Rect box = child->GetWorldBounds();
      if (sight.HoldsLitPoint(box)) continue;
      std::string name = parentPath.empty() ? child->GetName() : fmt::format("{}.{}", parentPath, child->GetName());
      if (const auto* list = dynamic_cast<const engine::ScrollView*>(control)) {
        for (const engine::Rect& entry : UI_BASE::RowsInView(*list))
          sight.Keep(fmt::format("an entry of {}", name), entry);
      } else {
        sight.Keep(std::move(name), box);
      }
    }
  };
  const std::string_view path = sight.GetPath();
  if (target.widget && target.widget->GetParent()) {
    const size_t dot = path.rfind('.');
    controlsIn(*target.widget->GetParent(), path.substr(0, dot == std::string_view::npos ? 0 : dot));
  } else if (const engine::Node* list = !path.empty() ? target.screen->GetChildByPath(path) : nullptr) {
    controlsIn(*list, path);
  }
  if (const auto* shown = dynamic_cast<const GUIDE_TARGETS::ObjectSight*>(target.screen.get())) {
    shown->AddToSight(sight);
  }
  InSight kept{.read = sight.GetRead(), .spoken = sight.GetRead(), .closing = sight.KeepsNothing()};
  std::ranges::copy(sight.GetSpoken(), std::back_inserter(kept.spoken));
  return kept;
}

bool HoleOnList(const GuideStep& row, Target& target) {
  const auto* list = dynamic_cast<const GUIDE_TARGETS::GuideList*>(target.screen.get());
  const std::optional<engine::Rect> entry = list ? list->FindListEntry(row.ButtonPath.value_or("")) : std::nullopt;
  if (!entry) return false;
  target.hole = *entry;
  target.widget = nullptr;
  return true;
}

std::shared_ptr<UI_BASE::clsUIBase> FindScreen(std::string_view layout) {
  std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
  if (window && window->GetCProto().GetLayoutName() == layout) return window;
  if (auto anchored = GUIDE_ANCHORS::Find(layout); anchored && anchored->GetCProto().IsShown()) return anchored;
  return window;
}

std::optional<engine::Rect> UniverseHole(const GuideStep& row) {
  const auto guide = New<UNIVERSE_GUIDE::clsUniverseGuide>();
  std::optional<engine::Rect> hole =
      row.GalaxyID ? guide->GetWorldSizeByNebularId(*row.GalaxyID) : guide->GetWorldSizeByPlanetId(*row.PlanetID);
  guide->Release();
  return hole;
}

std::string clsStepRunner::KeyOf(GuideStepRow step) const { return HOOK::WaitKey(policy_.engine, step.Name()); }

void clsStepRunner::Await(GuideStepRow step) {
  HOOK::AddOnceStepHook(step, KeyOf(step), IfAlive(this, [this] {
                          if (policy_.advance) return policy_.advance();
                          Switch();
                        }));
}

void clsStepRunner::Display(GuideStepName step) { Display(FindStep(step)); }

void clsStepRunner::Display(std::optional<GuideStepRow> step) {
  if (step) current_ = step;
  if (!current_) return;
  const GuideStepRow name = *current_;
  // Reached by a dialogue's close, the step may still have a hook waiting on its own name, which would skip it. A level
  // guide's start hook has the type and the key of a wait on its first step: it stays, so that the guide is picked
  // again at the next return to the main screen.
  if (policy_.engine != GuideEngine::Level || GuideMainName(name.Name()) != name.Name()) {
    HOOK::DelStepHook(name, KeyOf(name));
  }
  // The star-map guide of a step left behind would keep every touch from this one.
  for (const auto& guide : std::exchange(universeGuides_, {})) {
    if (IsAlive(guide)) guide->Stop();
  }
  // Nor may another engine's, left behind as when its guide starts again with a line of dialogue. A step on the map
  // takes the map over itself once the map is in front.
  if (name.Row().OperationType != OPERATION_TYPE_MAIN_PANEL_SLIDE) UNIVERSE_GUIDE::StopRunning();
  if (policy_.beforeShow) policy_.beforeShow(name);
  show(name);
}

void clsStepRunner::show(GuideStepRow step) {
  const GuideStep& row = step.Row();
  switch (row.OperationType) {
    case OPERATION_TYPE_NPC_CONVERSATION:
      if (const std::optional<TalkSide> side = NEWBIE_TALK_WINDOW::SideOfNpcLR(row.NpcLR)) {
        NEWBIE_TALK_WINDOW::Open(row.Desc.value_or(""), *side, row.NpcID.value_or(1), step);
      }
      break;
    case OPERATION_TYPE_BUTTON_LIGHT:
      if (!showSpotlight(step)) return;
      break;
    case OPERATION_TYPE_MAIN_PANEL_SLIDE:
      if (UNIVERSE_GUIDE::IsStarMapCovered(row.PlanetID, {})) {
        waitForStarMap(step);
      } else {
        guideOnStarMap(step);
      }
      break;
    case OPERATION_TYPE_EFFECT_ONLY: break;
    case OPERATION_TYPE_EMBATTLE_SLIDE:
      if (policy_.engine == GuideEngine::Forced && !showDrag(step)) return;
      break;
  }
  std::optional<GuideStepRow> next = row.NextRow;
  if (policy_.nextOf) next = policy_.nextOf(step, next);
  awaited_ = next;
  if (next) Await(*next);
}

// False when the step ends the guide here, and so nothing waits for its next.
bool clsStepRunner::showSpotlight(GuideStepRow step, Arrival arrival) {
  const GuideStep& row = step.Row();
  const bool waits = policy_.waitsForTargets;
  const std::string& layout = row.JsonFilePath.value_or("");
  const std::string& path = row.ButtonPath.value_or("");
  using Camp = GUIDE_TARGETS::SummonCamp;
  using enum GuideButton::Kind;
  const bool lesson = policy_.engine == GuideEngine::Optional;
  const GuideButton::Kind named = row.Button.kind;
  // Only the lessons know the star skills' cards.
  const bool isCard = (named == RoleCard || (lesson && named == StarSkillCard)) && !row.PlanetID && !row.GalaxyID;
  const bool isSlot = named == EquipSlot;
  // A lesson's skill of the hero window, and the camp's star-skill tab, wait for their tab or their window.
  const bool isSkill = lesson && named == Skill;
  const bool isStarSkillTab = lesson && layout == Camp::kLayout && path == Camp::kStarSkillTabButton;
  if (isSkill || isStarSkillTab || (waits && (isCard || isSlot))) {
    const auto screen = FindScreen(layout);
    if (!screen) return false;
    if (screen->GetCProto().GetLayoutName() != layout) {
      waitForScreen(step);
    } else if (isSkill || isStarSkillTab) {
      isSkill ? waitForSkill(step, screen, arrival) : waitForStarSkillTab(step, screen, arrival);
    } else {
      isCard ? waitForCard(step, Target{.screen = screen}) : waitForSlot(step, Target{.screen = screen});
    }
    return true;
  }
  if (const std::optional<Target> target = find(step); target && !IsCovered(*target)) {
    Spotlight(step, *target);
  } else if (!target && policy_.engine == GuideEngine::Optional && lacksButton(row)) {
    // The lesson's window is up without the button: the lesson ends here, and nothing waits for its next step.
    GPrintf("guide: step {} finds no button {}:{}", step.Name(), layout, path);
    if (policy_.onMissingTarget) policy_.onMissingTarget(step);
    return false;
  } else {
    waitForTarget(step);
  }
  return true;
}

// Another window stands in front of the step's screen, as a new star skill's over the camp that unlocked it. A layer
// that waited there for the camp's tab or card would keep that window's every tap for good: the step is shown once its
// own screen is in front again, which has come in by then.
void clsStepRunner::waitForScreen(GuideStepRow step) {
  auto timer = std::make_shared<TIMER::TimerKey>();
  *timer = TIMER::ObjCallFre(this, kPollSeconds, [this, step, timer] {
    const GuideStep& row = step.Row();
    const std::string& layout = row.JsonFilePath.value_or("");
    const auto screen = current_ == step ? FindScreen(layout) : nullptr;
    if (screen && screen->GetCProto().GetLayoutName() != layout) return;
    TIMER::ObjRemoveTimer(this, *timer);
    if (current_ == step) showSpotlight(step, Arrival::In);
  });
}

std::optional<Target> clsStepRunner::find(GuideStepRow step) const {
  const GuideStep& row = step.Row();
  const std::string& layout = row.JsonFilePath.value_or("");
  const std::string& path = row.ButtonPath.value_or("");
  std::optional<Target> target;
  if (layout == GUIDE_TARGETS::MainPanel::kLayout) {
    target = targetOf(GUIDE_ANCHORS::Find(layout), path);
  } else if (row.PlanetID || row.GalaxyID) {
    if (const auto hole = UniverseHole(row))
      target = Target{.screen = GUIDE_ANCHORS::Find(GUIDE_TARGETS::MainPanel::kLayout), .hole = *hole};
  } else if (const auto tab = GUIDE_TARGETS::SummonWindow::TabOfLayout(layout)) {
    target = summonTabTarget(*tab, row, policy_.engine);
  } else {
    target = targetOf(FindScreen(layout), path);
    if (!target && policy_.adjust) target = Target{.screen = FindScreen(layout)};
  }
  if (policy_.adjust && target && !policy_.adjust(step, *target)) return std::nullopt;
  if (target && !target->widget && !row.PlanetID && !row.GalaxyID && target->hole.width <= 0) return std::nullopt;
  return target;
}

std::shared_ptr<MASK_WIDGET::clsMaskWidget> clsStepRunner::Spotlight(GuideStepRow step, const Target& target,
                                                                     Hold hold) {
  const GuideStep& row = step.Row();
  const bool held = policy_.holdsMask && hold == Hold::Step;
  if (held) ReleaseAndReset(heldMask_);
  const auto mask = MASK_WIDGET::Create({.ParentSize = visibleSize(), .Hole = target.hole});
  mask->SetTipText(row.Desc);
  mask->SetTipDirectionVec(row.TipDirection);
  mask->SetArrowDirection(row.ArrowDirection);
  mask->SetButtonPath(row.ButtonPath);
  setBeside(*mask, row, target);
  mask->SetMaskPath(row.MaskPath);
  mask->SetStencilWidget(target.widget);
  if (target.screen) mask->SetLitIn(target.screen->GetCProto());
  if (hold == Hold::Step) mask->SetEventName(step);
  mask->DoClipping();
  if (held) heldMask_ = mask;
  if (target.widget) follow(step, mask);
  return mask;
}

// A control may move after its spotlight was cut (its window still popping in) or hide: the hole goes with it, and the
// spotlight stands aside for as long as the control cannot be touched, since it would leave the player no touch at all.
void clsStepRunner::follow(GuideStepRow step, const std::shared_ptr<MASK_WIDGET::clsMaskWidget>& mask) {
  auto timer = std::make_shared<TIMER::TimerKey>();
  *timer = TIMER::ObjCallFre(this, kPollSeconds, [this, step, mask, timer] {
    if (current_ != step || !IsAlive(mask) || !mask->IsUp()) return TIMER::ObjRemoveTimer(this, *timer);
    const std::optional<Target> target = find(step);
    const bool hidden = !target || IsCovered(*target);
    mask->SetStandingAside(hidden);
    if (!hidden && target->hole != mask->GetHole()) {
      // What the line speaks of has moved with it.
      setBeside(*mask, step.Row(), *target);
      mask->MoveHole(target->hole);
    } else if (!hidden) {
      mask->KeepArrowOffControls();
    }
  });
}

void clsStepRunner::guideOnStarMap(GuideStepRow step) {
  const GuideStep& row = step.Row();
  std::erase_if(universeGuides_, [](const auto& guide) { return !IsAlive(guide); });
  // One step at a time: the guide of a step left behind, as when a level guide starts again from its first step, gives
  // the screen back. Let go, it stays held until the next step on the map, since it may be the one calling.
  for (const auto& earlier : universeGuides_) earlier->Release();
  const auto guide = universeGuides_.emplace_back(New<UNIVERSE_GUIDE::clsUniverseGuide>());
  if (row.PlanetID) {
    guide->GuideToPlanet(*row.PlanetID, row.Desc.value_or(""), 1);
  } else if (row.GalaxyID) {
    guide->GuideToNebular(*row.GalaxyID, row.Desc.value_or(""), 1);
  }
}

// The star map's guides keep every touch off the rest of the screen, so they wait until the map is in front.
void clsStepRunner::waitForStarMap(GuideStepRow step) {
  auto timer = std::make_shared<TIMER::TimerKey>();
  *timer = TIMER::ObjCallFre(this, kPollSeconds, [this, step, timer] {
    const GuideStep& row = step.Row();
    if (current_ == step && UNIVERSE_GUIDE::IsStarMapCovered(row.PlanetID, {})) return;
    TIMER::ObjRemoveTimer(this, *timer);
    if (current_ == step) guideOnStarMap(step);
  });
}

bool IsCovered(const Target& target) {
  if (!target.screen || !target.screen->GetCProto().IsOnStage() || !target.screen->GetCProto().IsShown()) return true;
  const std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
  // A panel that is no window, such as the formation's star-skill picker, may stand over the active window.
  if (window && window != target.screen && !isHeardFirstBy(target.hole.Center(), target.screen->GetCProto())) {
    return true;
  }
  // A control is covered when a touch on its middle would not reach it: a layer drawn over its screen keeps it. A
  // layer that only listens, as the ladder's drag layer over its planets does, lets the touch go on to the control.
  const auto* control = dynamic_cast<const engine::Widget*>(target.widget);
  if (!control || !control->IsTouchable()) return false;
  const engine::Node& guide = MASK_WIDGET::GuideCanvas();
  bool heardElsewhere = false;
  for (const engine::Node* hearer : GetDirector().GetInput().NodesAt(target.hole.Center())) {
    if (isWithin(hearer, guide)) continue;
    if (isWithin(hearer, *target.widget)) return false;
    heardElsewhere = true;
  }
  return heardElsewhere;
}

// A screen may fire the step as it is made, before it has come on stage: its control is looked for until it shows.
// A control under a window waits as long as the window stays: a spotlight over it would leave no touch that the
// player could make.
void clsStepRunner::waitForTarget(GuideStepRow step) {
  auto waited = std::make_shared<double>(0);
  auto timer = std::make_shared<TIMER::TimerKey>();
  auto closer = std::make_shared<std::shared_ptr<MASK_WIDGET::clsMaskWidget>>();
  *timer = TIMER::ObjCallFre(this, kPollSeconds, [this, step, waited, timer, closer] {
    const std::optional<Target> target = current_ == step ? find(step) : std::nullopt;
    // Under a window the screen that it points at may not be found at all: it is looked for again once it closes.
    if (current_ == step && (target ? IsCovered(*target) : WINDOW_BASE::GetActivedWindow() != nullptr)) {
      if (policy_.engine == GuideEngine::Forced) lightCampsClose(*closer);
      return;
    }
    takeDown(*closer);
    *waited += kPollSeconds;
    if (!target && current_ == step && *waited < kTargetPatience) return;
    TIMER::ObjRemoveTimer(this, *timer);
    if (target) return void(Spotlight(step, *target));
    // The guide stops at a step that it could not show: no screen moves it on past it.
    if (current_ == step) stopAt(step);
  });
}

// The forced guide's lessons in the camp end with the camp still open over the screen of the next step: its close
// button is lit, without a line, for as long as the camp stands in front.
void clsStepRunner::lightCampsClose(std::shared_ptr<MASK_WIDGET::clsMaskWidget>& closer) {
  if (closer && IsAlive(closer) && closer->IsUp()) return;
  const std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
  if (!window || window->GetCProto().GetLayoutName() != GUIDE_TARGETS::SummonCamp::kLayout) return;
  engine::Node* close = window->GetChildByPath(GUIDE_TARGETS::SummonCamp::kClose);
  if (!close || !close->IsShown()) return;
  if (closer && IsAlive(closer)) closer->Release();
  closer = MASK_WIDGET::Create({.ParentSize = visibleSize(), .Hole = close->GetWorldBounds()});
  closer->SetArrowDirection(GUIDE_TARGETS::SummonCamp::kCloseArrow);
  closer->SetStencilWidget(close);
  closer->SetLitIn(window->GetCProto());
  closer->DoClipping();
}

void clsStepRunner::takeDown(std::shared_ptr<MASK_WIDGET::clsMaskWidget>& closer) {
  if (!closer) return;
  if (IsAlive(closer)) {
    if (closer->IsUp()) MASK_WIDGET::RemovePieces();
    closer->Release();
  }
  closer.reset();
}

// A hero's card comes when its tab has laid it out; an empty list stops the guide there.
void clsStepRunner::waitForCard(GuideStepRow step, Target target) {
  const GuideStep& row = step.Row();
  const auto layer = addWaitingLayer(*target.screen, ROLE_WINDOW_MASK_ID);
  const int id = row.Button.id;
  const bool isStarSkill = row.Button.kind == GuideButton::Kind::StarSkillCard;
  auto waited = std::make_shared<double>(0);
  auto timer = std::make_shared<TIMER::TimerKey>();
  *timer = TIMER::ObjCallFre(this, kPollSeconds, [this, step, target, id, isStarSkill, waited, timer] {
    auto* camp = dynamic_cast<GUIDE_TARGETS::SummonCamp*>(target.screen.get());
    const bool gone = !IsAlive(target.screen) || !camp;
    const std::optional<engine::Rect> card =
        gone ? std::nullopt : (isStarSkill ? camp->FindStarSkillCard(id) : camp->FindRoleCard(id));
    *waited += kPollSeconds;
    if (!gone && !card && *waited < kTargetPatience) return;
    TIMER::ObjRemoveTimer(this, *timer);
    if (!gone) target.screen->GetCProto().RemoveChildByTag(ROLE_WINDOW_MASK_ID);
    if (!card) return;
    if (camp->IsOutOfView(*card)) {
      policy_.report(std::string(GuideMainName(step.Name())));
      return;
    }
    Spotlight(step, Target{.screen = target.screen, .hole = *card}, Hold::None);
  });
}

// The equipment tab is the hero window's first; its slots are there once the tab has entered.
void clsStepRunner::waitForSlot(GuideStepRow step, Target target) {
  const GuideStep& row = step.Row();
  addWaitingLayer(*target.screen, HERO_ROLE_WINDOW_MASK_ID);
  const int slot = row.Button.id;
  auto waited = std::make_shared<double>(0);
  auto timer = std::make_shared<TIMER::TimerKey>();
  *timer = TIMER::ObjCallFre(this, kPollSeconds, [this, step, target, slot, waited, timer] {
    auto* window = dynamic_cast<GUIDE_TARGETS::HeroWindow*>(target.screen.get());
    const bool gone = !IsAlive(target.screen) || !window;
    const std::optional<engine::Rect> hole = gone ? std::nullopt : window->FindEquipSlot(slot);
    *waited += kPollSeconds;
    if (!gone && !hole && *waited < kTargetPatience) return;
    TIMER::ObjRemoveTimer(this, *timer);
    if (!gone) target.screen->GetCProto().RemoveChildByTag(HERO_ROLE_WINDOW_MASK_ID);
    if (hole) Spotlight(step, Target{.screen = target.screen, .hole = *hole}, Hold::None);
  });
}

// Keeps every tap from the screen until it dispatches the event, and then calls back once, if the step is still the
// current one. The layer and the listener go with the screen.
void clsStepRunner::waitForEvent(GuideStepRow step, UI_BASE::clsUIBase& screen, EventType<> type,
                                 std::function<void()> then) {
  addWaitingLayer(screen, HERO_ROLE_WINDOW_MASK_ID);
  auto listener = std::make_shared<EVENT::ListenerRef>();
  *listener = AddEventListener(screen, type, [this, step, screen = &screen, listener, then = std::move(then)] {
    EVENT::RemoveEventListener(std::exchange(*listener, nullptr));
    screen->GetCProto().RemoveChildByTag(HERO_ROLE_WINDOW_MASK_ID);
    if (current_ == step) then();
  });
}

// Shows nothing where the control was to be: the guide stops at the step.
void clsStepRunner::stopAt(GuideStepRow step) {
  const GuideStep& row = step.Row();
  GPrintf("guide: step {} finds no target {}:{}", step.Name(), row.JsonFilePath.value_or(""),
          row.ButtonPath.value_or(""));
  if (awaited_) HOOK::DelStepHook(*awaited_, KeyOf(*awaited_));
  if (policy_.onMissingTarget) policy_.onMissingTarget(step);
}

// The skill's control is there once the skill tab has entered.
void clsStepRunner::waitForSkill(GuideStepRow step, std::shared_ptr<UI_BASE::clsUIBase> screen, Arrival arrival) {
  const int skill = step.Row().Button.id;
  const auto findSkill = [screen, skill] {
    const auto* window = dynamic_cast<const GUIDE_TARGETS::HeroWindow*>(screen.get());
    return window ? window->FindSkill(skill) : std::nullopt;
  };
  const auto light = [this, step, screen, findSkill] {
    const std::optional<engine::Rect> hole = findSkill();
    if (!hole) return stopAt(step);
    Spotlight(step, Target{.screen = screen, .hole = *hole}, Hold::None);
  };
  // A window that has been in front for a while may have shown its skill tab long since.
  if (arrival == Arrival::In && findSkill()) return light();
  waitForEvent(step, *screen, HERO_ROLE_WINDOW::SKILL_TAB_ENTER, light);
}

// The camp's tabs take taps once it has come in; the button is lit on the window that is in front then.
void clsStepRunner::waitForStarSkillTab(GuideStepRow step, std::shared_ptr<UI_BASE::clsUIBase> screen,
                                        Arrival arrival) {
  const auto light = [this, step] {
    std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
    engine::Node* button = window ? window->GetChildByPath(GUIDE_TARGETS::SummonCamp::kStarSkillTabButton) : nullptr;
    if (!button) return stopAt(step);
    ReleaseAndReset(heldMask_);
    Spotlight(step, Target{.screen = std::move(window), .hole = button->GetWorldBounds()}, Hold::None);
  };
  if (arrival == Arrival::In) return light();
  waitForEvent(step, *screen, SUMMON_CAMP_WINDOW::SUMMON_CAMP_WINDOW_VISIBLE, light);
}

bool clsStepRunner::showDrag(GuideStepRow step) {
  const GuideStep& row = step.Row();
  const auto screen = FindScreen(row.JsonFilePath.value_or(""));
  if (!screen) return false;
  engine::Node* source = screen->GetChildByPath(row.ButtonPath.value_or(""));
  engine::Node* target = screen->GetChildByPath(row.TargetButtonPath.value_or(""));
  if (!source || !target) {
    GPrintf("guide: drag {} finds no source or target", step.Name());
    return false;
  }
  const engine::Rect from = source->GetWorldBounds();
  const engine::Rect to = target->GetWorldBounds();
  const std::array<double, 2> factors = row.TargetSize.value_or(std::array<double, 2>{1, 1});
  using GUIDE_TARGETS::Formation;
  const auto drag = NEWBIE_DRAG_WIDGET::Create({.Parent = dynamic_cast<Formation*>(screen.get()),
                                                .ParentSize = visibleSize(),
                                                .Start = Formation::DragStrip(from, *row.ButtonPath),
                                                .End = {to.x, to.y, to.width * factors[0], to.height * factors[1]},
                                                .Screen = engine::Share(screen->GetCProto())});
  if (const auto held = Formation::HeldCellOf(*row.TargetButtonPath)) {
    held->taken ? drag->SetIgnoreIndex(held->index) : drag->SetNotIgnoreIndex(held->index);
  }
  drag->SetTipText(row.Desc);
  drag->SetTipDirectionVec(row.TipDirection);
  drag->DoDragMask();
  return true;
}

void clsStepRunner::Switch(std::optional<GuideStepRow> step) {
  if (!step) step = current_;
  if (!step) return;
  const GuideStepRow name = *step;
  const GuideStep* row = &name.Row();
  // Whatever has moved the guide on from a drag, its overlay must not stop the next step.
  if (row->OperationType == OPERATION_TYPE_EMBATTLE_SLIDE) NEWBIE_DRAG_WIDGET::RemovePieces();
  const std::string mainName(GuideMainName(name.Name()));
  if (row->CanSkip == 1) policy_.report(mainName);
  if (policy_.turn && policy_.turn(name)) return;
  std::optional<GuideStepRow> next = row->NextRow;
  if (!next && policy_.continuation) next = policy_.continuation(name);
  if (!next) {
    policy_.report(mainName);
    return;
  }
  Display(*next);
}

}  // namespace tormelix::GUIDE_STEPS
