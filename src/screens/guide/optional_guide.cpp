#include "screens/guide/optional_guide.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <utility>

#include "battle/fight/battle.h"
#include "content/messages/optional_guide.h"
#include "content/tables/guide_steps.h"
#include "core/event.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/widgets/widget.h"
#include "net/network.h"
#include "player/chart_task.h"
#include "player/user.h"
#include "screens/battle/hud/fight_timeout_window.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/hero_window.h"
#include "screens/common/optional_guide.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/step_runner.h"
#include "screens/guide/talk_window.h"

namespace tormelix::OPTIONAL_GUIDE {
namespace {

namespace HookType = HOOK::HookType;
using GUIDE_STEPS::clsStepRunner;
using msg::optional_guide::FinishedOptionalGuide;
using msg::optional_guide::StartOptionalGuide;

constexpr int kSniper = 2102;
constexpr int kLastSlot = 7;
// Under every piece of a spotlight, which may come while it is there.
constexpr int kRoomWatchZ = 1;

// The lessons whose login hooks every login adds.
constexpr HOOK::Hook<> kLoginLessons[] = {HookType::HeroUpGrade, HookType::GetSkillPoint, HookType::StarskillUpGrade};

struct State {
  std::shared_ptr<clsStepRunner> runner;
  EVENT::ListenerRef enterBattle;
  EVENT::ListenerRef battleExit;
  EVENT::ListenerRef canEvolve;
  // The battle lesson whose end was reported last, which a later battle from its step reports no more.
  std::optional<GuideStepRow> reportedBattleStep;
};
State& state() { return ModuleState<State>(); }
clsStepRunner& runner();

USER::clsUser& player() { return USER::GetPlayer(); }
bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
std::string key(std::string_view step) { return HOOK::WaitKey(GuideEngine::Optional, step); }
std::optional<GuideStepRow> rowOf(GuideStepName step) { return GUIDE_STEPS::FindStep(step); }

// The main scene fires it to start the lesson again after a login.
void addLoginHook(HOOK::Hook<> lesson) {
  const std::optional<HOOK::Hook<>> login = HOOK::LoginHook(lesson.name);
  Assert(login.has_value(), fmt::format("{} is no lesson", lesson.name));
  HOOK::AddOnceHook(*login, key(lesson.name), [name = std::string(lesson.name)] { OptionalGuiderCommonFunc(name); });
}

void finished(std::string_view lesson) {
  NETWORK::Send(FinishedOptionalGuide{std::string(lesson)}, [](const msg::Verdict&) {});
}

void start(std::string_view lesson, std::function<void()> onOk) {
  NETWORK::Send(StartOptionalGuide{std::string(lesson)}, [onOk = std::move(onOk)](const msg::Verdict& reply) {
    if (reply.ok) onOk();
  });
}

// Open is alive, even while a window over it hides it: the summon camp hides the nebula that it was opened from.
bool isOpen(std::string_view layout) { return GUIDE_ANCHORS::Find(layout) != nullptr; }

bool isNebulaOpen() { return std::ranges::any_of(GUIDE_TARGETS::Nebula::kLayouts, isOpen); }
bool isChapterOpen() { return isOpen(GUIDE_TARGETS::Chapter::kLayout); }

GUIDE_TARGETS::Formation* formation() {
  return dynamic_cast<GUIDE_TARGETS::Formation*>(GUIDE_ANCHORS::Find(GUIDE_TARGETS::Formation::kLayout).get());
}
bool formationIsFull() {
  const GUIDE_TARGETS::Formation* panel = formation();
  return panel && !panel->HasRoomFor(1, 1);
}

bool isSniperPlaced() {
  const auto panel = TEAM_PANEL::GetInstance();
  return panel && std::ranges::any_of(panel->GetRoleIdMap(), [](const auto& cell) { return cell.second == kSniper; });
}

// The sniper's lesson on a full grid: praise when he stands on it already, else the lines that show how to make room,
// and a wait until the player has taken a unit off.
constexpr GuideStepName kSniperPlaced = GUIDE_STEP::ArrangeJujishou_9;
constexpr GuideStepName kMakeRoom = GUIDE_STEP::ArrangeJujishou_13;
constexpr GuideStepName kRoomMade = GUIDE_STEP::ArrangeJujishou_14;
constexpr GuideStepName kUnitsTab = GUIDE_STEP::ArrangeJujishou_5;
GuideStepName afterFullGrid() { return isSniperPlaced() ? kSniperPlaced : kMakeRoom; }

// Goes on to the units tab once a touch has ended with room on the grid; a unit that is only lifted leaves room while
// the finger is down, and is put back as often as not.
void waitForRoom() {
  const auto layer = MASK_WIDGET::ScreenLayer();
  const auto room = [] {
    if (runner().GetCurrentStep() != kRoomMade || formationIsFull()) return false;
    HOOK::DoStep(kUnitsTab);
    return true;
  };
  layer->AddTouchListener({.began = [](engine::Touch&) { return true; },
                           .ended =
                               [room, layer = std::weak_ptr<engine::Node>(layer)](engine::Touch&) {
                                 // The formation hears the release after this layer.
                                 TIMER::ObjCallOnce(state().runner.get(), 0, [room, layer] {
                                   const bool left = runner().GetCurrentStep() != kRoomMade;
                                   if ((room() || left) && !layer.expired()) layer.lock()->RemoveFromParent();
                                 });
                               },
                           .swallows = false});
  MASK_WIDGET::GuideCanvas().AddChild(layer, kRoomWatchZ);
}

// The pass over the equipment slots from the second on, each slot's steps by its number: the one that leads into it
// and its last. The second is led into by the forced guide's own steps.
struct SlotSteps {
  int slot;
  std::optional<GuideStepName> entry;
  GuideStepName last;
};
constexpr SlotSteps kSlotSteps[] = {
    {2, std::nullopt, GUIDE_STEP::UseEquip2_1},          {3, GUIDE_STEP::UseEquip3, GUIDE_STEP::UseEquip3_1},
    {4, GUIDE_STEP::UseEquip4, GUIDE_STEP::UseEquip4_1}, {5, GUIDE_STEP::UseEquip5, GUIDE_STEP::UseEquip5_1},
    {6, GUIDE_STEP::UseEquip6, GUIDE_STEP::UseEquip6_1}, {kLastSlot, GUIDE_STEP::UseEquip7, GUIDE_STEP::UseEquip7_1}};

// The equipment slots walk on to the next empty one, and then to the evolve button.
std::optional<GuideStepRow> slotAfter(GuideStepRow step) {
  const auto at = std::ranges::find_if(kSlotSteps, [step](const SlotSteps& steps) { return step == steps.last; });
  if (at == std::end(kSlotSteps)) return std::nullopt;
  if (const std::optional<int> next = at->slot < kLastSlot ? GetNextRoleDetailIndex(at->slot) : std::nullopt) {
    const auto to = std::ranges::find(kSlotSteps, *next, &SlotSteps::slot);
    if (to != std::end(kSlotSteps) && to->entry) return rowOf(*to->entry);
  }
  return rowOf(GUIDE_STEP::HeroEvolve_5);
}

// A chain that leads on into another lesson runs that one already: a later entry to the main scene must not start it
// again from its first step.
void ledInto(std::string_view lesson) {
  if (const std::optional<HOOK::Hook<>> login = HOOK::LoginHook(lesson)) HOOK::DelHook(*login, key(lesson));
}

void removeBlock(std::shared_ptr<UI_BASE::clsUIBase> screen) {
  if (screen) screen->GetCProto().RemoveChildByTag(MASK_WIDGET::NEW_ADD_MASK_LAYER);
}

const engine::Node* descendantNamed(const engine::Node& node, std::string_view name) {
  for (const auto& child : node.GetChildren()) {
    if (child->GetName() == name) return child.get();
    if (const engine::Node* found = descendantNamed(*child, name)) return found;
  }
  return nullptr;
}

// The item square of the first exp card, from the given one on, whose item the player holds.
const engine::Node* heldExpItem(const engine::Node& firstCard) {
  const engine::Node* cards = firstCard.GetParent();
  for (int k = 1; cards; ++k) {
    const engine::Node* card = cards->FindChild(fmt::format("item_{}", k));
    if (!card) break;
    const engine::Node* cell = descendantNamed(*card, "item");
    const engine::Node* button = cell ? descendantNamed(*cell, "btn_grid") : nullptr;
    if (const auto* widget = dynamic_cast<const engine::Widget*>(button); widget && widget->IsTouchable()) return cell;
  }
  return nullptr;
}

bool adjustOptional(GuideStepRow step, GUIDE_STEPS::Target& target) {
  const GuideStep& row = step.Row();
  const std::string& layout = row.JsonFilePath.value_or("");
  const std::string& path = row.ButtonPath.value_or("");
  const engine::Rect b = target.hole;
  if (layout == GUIDE_TARGETS::HeroWindow::kLayout && GUIDE_TARGETS::HeroWindow::IsEvolveButton(path)) {
    const auto* window = dynamic_cast<GUIDE_TARGETS::HeroWindow*>(target.screen.get());
    const std::optional<engine::Rect> hole = window ? window->FindEvolveButton() : std::nullopt;
    if (!hole) return false;
    target = {.screen = target.screen, .hole = *hole};
    return true;
  }
  if (!target.widget) return false;
  const auto hole = [&](engine::Rect rect) {
    target.hole = rect;
    target.widget = nullptr;
  };
  if (GUIDE_STEPS::HoleOnList(row, target)) return true;
  if (layout == GUIDE_TARGETS::HeroExp::kLayout && has(path, "panel.item_1")) {
    // The 90 square of the item itself, which this window's card holds above its amount. A card whose item the
    // player has none of takes no touch, so the first card that holds some is lit: a player who has used up the
    // smallest item would have no way on. With none at all the step waits, and nothing blocks the window.
    const engine::Node* cell = descendantNamed(*target.widget, "item");
    if (cell) {
      cell = heldExpItem(*target.widget);
      if (!cell) return false;
    }
    const engine::Rect item = cell ? cell->GetWorldBounds() : engine::Rect{b.x + 4, b.y, 90, 90};
    hole({item.Center().x - 45, item.Center().y - 45, 90, 90});
  }
  return true;
}

std::optional<GuideStepRow> nextOfOptional(GuideStepRow step, std::optional<GuideStepRow> next) {
  if (step == GUIDE_STEP::NewJujishou_8 && !isNebulaOpen()) next = rowOf(GUIDE_STEP::ArrangeJujishou_1);
  if (step == GUIDE_STEP::NewStarSkill_8 && !isChapterOpen()) next = rowOf(GUIDE_STEP::SetStarSkill_10);
  if (step == GUIDE_STEP::ArrangeJujishou_10 && formationIsFull()) next = rowOf(afterFullGrid());
  // These end their lesson as soon as they show; the step after still follows. The star skill's lesson is done once
  // the skill is gained, or a login before the next battle would lead the player to gain it again.
  for (const GuideStepName ending : {GUIDE_STEP::ArrangeNewYiLiaoJi_8, GUIDE_STEP::ArrangeFuwen_6,
                                     GUIDE_STEP::StarskillUpGrade_3, GUIDE_STEP::NewStarSkill_7}) {
    if (step == ending) finished(GuideMainName(step.Name()));
  }
  if (const std::string_view lesson = next ? GuideMainName(next->Name()) : ""; lesson != GuideMainName(step.Name())) {
    ledInto(lesson);
  }
  if (next) return next;
  if (auto slot = slotAfter(step)) return slot;
  // The evolve lesson's last step leaves the lesson current: it is reported when the step is left.
  if (step == GUIDE_STEP::HeroEvolve_6) return std::nullopt;
  // The lesson's last step: the server hears of its end when the step is left.
  player().SetOptionalGuideEventName("");
  return std::nullopt;
}

bool turnOptional(GuideStepRow step) {
  clsStepRunner& runner = *state().runner;
  if (step == GUIDE_STEP::NewJujishou_8 && !isNebulaOpen()) {
    runner.Display(GUIDE_STEP::ArrangeJujishou_1);
  } else if (step == GUIDE_STEP::HeroSkillUp_10 && !isNebulaOpen()) {
    ledInto(HookType::FourthBattle.name);
    HOOK::DoHook(HookType::FourthBattle);
  } else if (step == GUIDE_STEP::ArrangeJujishou_10 && formationIsFull()) {
    const GuideStepName next = afterFullGrid();
    HOOK::DropStep(next);
    runner.Display(next);
  } else if (step == GUIDE_STEP::NewStarSkill_8 && !isChapterOpen()) {
    runner.Display(GUIDE_STEP::SetStarSkill_10);
  } else {
    return false;
  }
  return true;
}

std::shared_ptr<clsStepRunner> makeRunner() {
  return New<clsStepRunner>(GUIDE_STEPS::Policy{
      .engine = GuideEngine::Optional,
      .report = finished,
      .holdsMask = true,
      .onMissingTarget = [](GuideStepRow step) { finished(GuideMainName(step.Name())); },
      .adjust = adjustOptional,
      .beforeShow =
          [](GuideStepRow step) {
            if (step == GUIDE_STEP::ArrangeJujishou_7)
              removeBlock(GUIDE_ANCHORS::Find(GUIDE_TARGETS::Formation::kLayout));
            if (step == kRoomMade) waitForRoom();
          },
      .nextOf = nextOfOptional,
      .turn = turnOptional,
      .continuation = slotAfter,
  });
}

clsStepRunner& runner() {
  if (!state().runner) state().runner = makeRunner();
  return *state().runner;
}

// Shows the step once: whichever fires it first, the server's yes or a screen that has reached it. The server refuses
// a lesson that is over; a step that a screen fires on its own, as the chapter's nebula page does the planets of the
// fifth battle and of the rune maiden whenever it opens, would show that lesson again, so its row drops the wait.
void waitAndStart(GuideStepRow entry, const std::string& lesson, bool refusalDropsWait) {
  HOOK::AddOnceStepHook(entry, key(entry.Name()), [entry] { runner().Display(entry); });
  NETWORK::Send(StartOptionalGuide{lesson}, [entry, refusalDropsWait](const msg::Verdict& reply) {
    if (reply.ok) {
      HOOK::DoStep(entry);
    } else if (refusalDropsWait) {
      HOOK::DropStep(entry);
    }
  });
}

bool owns(const IfOwnedRow& owned) {
  if (owned.Hero) return player().GetRoleList().contains(*owned.Hero);
  return owned.StarSkill && player().GetStarSkillGrades().contains(*owned.StarSkill);
}

void onBattleExit(const FIGHT_TIMEOUT_WINDOW::BattleExit& exit) {
  if (!exit.battleObj || !exit.battleObj->GetTypeId()) return;
  const std::string& typeId = exit.battleObj->GetTypeId()->Text();
  if (typeId.size() < 5 || !std::isdigit(static_cast<unsigned char>(typeId[0]))) return;
  const int planet = std::stoi(typeId.substr(0, 5));
  if (planet == 10101 || planet == 10102) return;
  const auto& flags = player().GetOptionalGuideFinishedArray();
  const auto flag = flags.find(planet);
  const auto task = CHART_TASK::GetTask();
  if (flag == flags.end() || flag->second || !task) return;
  const auto& stars = task->GetAssessMap(ChartTag::TAG_NORMAL);
  const auto star = stars.find(planet);
  if (star == stars.end() || star->second <= 0) return;
  FightWinInOptionalGuideHandleLogicFunc(CHART_TASK::GetNormalProgress(), planet, ChartTag::TAG_NORMAL);
}

// A lesson whose last step lights the formation's battle button is over when that battle begins: nothing leaves the
// step after it, so the server would otherwise never hear of its end.
void reportBattleLessonDone() {
  const std::optional<GuideStepRow> step = runner().GetCurrentStep();
  const GuideStep* row = step ? &step->Row() : nullptr;
  if (!row || row->Next || row->JsonFilePath != GUIDE_TARGETS::Formation::kLayout ||
      row->ButtonPath != GUIDE_TARGETS::Formation::kBattleButton)
    return;
  if (std::exchange(state().reportedBattleStep, step) != step) finished(GuideMainName(step->Name()));
}

bool isPlanetFlagTrue(int planet) {
  const auto& flags = player().GetOptionalGuideFinishedArray();
  const auto flag = flags.find(planet);
  return flag != flags.end() && flag->second;
}

// What the campaign and the main scene ask of this guide.
struct Provided : Guide {
  void UserGetReward() override { OPTIONAL_GUIDE::UserGetReward(); }
  void UserGetSkillPoint() override { OPTIONAL_GUIDE::UserGetSkillPoint(); }
  void FightWinInOptionalGuideHandleLogicFunc(int progress, int planetId, ChartTag tag) override {
    OPTIONAL_GUIDE::FightWinInOptionalGuideHandleLogicFunc(progress, planetId, tag);
  }
};

}  // namespace

std::string_view GetCurrentStep() { return runner().GetCurrentName(); }

// A lesson's first step bears the lesson's name.
void OptionalGuiderCommonFunc(const std::string& eventName) {
  start(eventName, [eventName] { runner().Display(GUIDE_STEPS::FindStepNamed(eventName)); });
}

void eventProgressDisplay(std::optional<GuideStepRow> step) { runner().Display(step); }
void eventProgressDisplay(GuideStepName step) { runner().Display(step); }
void eventProgressSwitch(std::optional<GuideStepRow> step) { runner().Switch(step); }
void OptionalGuiderSwitchFunc() { runner().Switch(); }

std::optional<int> GetNextRoleDetailIndex(int slot) {
  const auto window = ROLE_DETAIL_WINDOW::GetInstance();
  if (!window) return std::nullopt;
  for (int next = slot + 1; next <= kLastSlot; ++next) {
    if (!window->CheckEquip(next)) return next;
  }
  return std::nullopt;
}

void UserHeroUpGrade() { OptionalGuiderCommonFunc(std::string(HookType::HeroUpGrade.name)); }
void UserHeroSkillUp() { OptionalGuiderCommonFunc(std::string(HookType::HeroSkillUp.name)); }
void UserFourthBattle() { OptionalGuiderCommonFunc(std::string(HookType::FourthBattle.name)); }
void UserNewJujishou() { OptionalGuiderCommonFunc(std::string(HookType::NewJujishou.name)); }
void UserArrangeJujishou() { OptionalGuiderCommonFunc(std::string(HookType::ArrangeJujishou.name)); }
void UserFifthBattle() { OptionalGuiderCommonFunc(std::string(HookType::FifthBattle.name)); }
void UserNewStarSkill() { OptionalGuiderCommonFunc(std::string(HookType::NewStarSkill.name)); }
void UserSetStarSkill() { OptionalGuiderCommonFunc(std::string(HookType::SetStarSkill.name)); }
void UserHeroUPStar() { OptionalGuiderCommonFunc(std::string(HookType::HeroUPStar.name)); }
void UserGetSkillPoint() { OptionalGuiderCommonFunc(std::string(HookType::GetSkillPoint.name)); }
void UserStarskillUpGrade() { OptionalGuiderCommonFunc(std::string(HookType::StarskillUpGrade.name)); }
void UserGetReward() { OptionalGuiderCommonFunc(std::string(HookType::GetReward.name)); }
void UserHeroEvolve() { OptionalGuiderCommonFunc(std::string(HookType::HeroEvolve.name)); }
void UserArrangeNewYiLiaoJi() { OptionalGuiderCommonFunc(std::string(HookType::ArrangeNewYiLiaoJi.name)); }
void UserStartHeroic() { OptionalGuiderCommonFunc(std::string(HookType::StartHeroic.name)); }
void UserArrangeFuwen() { OptionalGuiderCommonFunc(std::string(HookType::ArrangeFuwen.name)); }

const GUIDE_STEPS::StarterMap& NewbieGuideHookMap() {
  static const GUIDE_STEPS::StarterMap kStarters = {{HookType::HeroUpGrade.name, UserHeroUpGrade},
                                                    {HookType::HeroSkillUp.name, UserHeroSkillUp},
                                                    {HookType::FourthBattle.name, UserFourthBattle},
                                                    {HookType::NewJujishou.name, UserNewJujishou},
                                                    {HookType::ArrangeJujishou.name, UserArrangeJujishou},
                                                    {HookType::FifthBattle.name, UserFifthBattle},
                                                    {HookType::NewStarSkill.name, UserNewStarSkill},
                                                    {HookType::SetStarSkill.name, UserSetStarSkill},
                                                    {HookType::HeroUPStar.name, UserHeroUPStar},
                                                    {HookType::GetSkillPoint.name, UserGetSkillPoint},
                                                    {HookType::StarskillUpGrade.name, UserStarskillUpGrade},
                                                    {HookType::GetReward.name, UserGetReward},
                                                    {HookType::HeroEvolve.name, UserHeroEvolve},
                                                    {HookType::ArrangeNewYiLiaoJi.name, UserArrangeNewYiLiaoJi},
                                                    {HookType::StartHeroic.name, UserStartHeroic},
                                                    {HookType::ArrangeFuwen.name, UserArrangeFuwen}};
  return kStarters;
}

const GUIDE_STEPS::HookNameMap& EventNameToHookNameMap() { return GUIDE_STEPS::HookNamesOnce<NewbieGuideHookMap>(); }

void AddInitHook(int planetId) {
  const PlanetLessonsRow* planet = GImport<NewbieGuideTable>().PlanetLessons.Find(planetId);
  if (!planet) return;
  for (const std::string& lesson : planet->Login) {
    if (const std::optional<HOOK::Hook<>> hook = HOOK::EventHook(lesson)) addLoginHook(*hook);
  }
}

void FightWinInOptionalGuideHandleLogicFunc(int currentProgress, std::optional<int> planetId, ChartTag planetTag) {
  if (planetTag != ChartTag::TAG_NORMAL) return;
  const int planet = planetId.value_or(currentProgress);
  const PlanetLessonsRow* won = GImport<NewbieGuideTable>().PlanetLessons.Find(planet);
  if (!won || won->Progress != currentProgress) return;
  const std::string& lesson = won->Lessons.front();
  if (won->IfOwned) {
    // A lesson that brings what the player has teaches nothing: the win goes on with the next one, or reports it done.
    if (owns(*won->IfOwned)) {
      const std::string& next = won->Lessons[1];
      if (!won->IfOwned->StartsNextAt) return finished(next);
      return start(next, [step = GUIDE_STEPS::FindStepNamed(*won->IfOwned->StartsNextAt)] { runner().Display(step); });
    }
  } else if (isPlanetFlagTrue(planet)) {
    return;
  }
  // The table's check has made sure that the step has a row.
  if (won->WinWaitsAt)
    return waitAndStart(*GUIDE_STEPS::FindStepNamed(*won->WinWaitsAt), lesson, won->RefusalDropsWait);
  if (const std::optional<HOOK::Hook<>> hook = HOOK::EventHook(lesson)) HOOK::DoHook(*hook);
}

void OptionalGuiderLoginInInit() {
  GUIDE_STEPS::AddStarterHooks(NewbieGuideHookMap(), EventNameToHookNameMap(), "SpecificKey",
                               [](const auto& event) { return event.LevelRequirement == kOptionalGuideLevel; });
  HOOK::AddHook(HookType::OptionalGuideEventNext, "uniqOptionalGuideEventNextKey", [] {
    // Only the close of this guide's own dialogue moves it.
    if (NEWBIE_TALK_WINDOW::GetClosingStep() == runner().GetCurrentStep()) OptionalGuiderSwitchFunc();
  });
  const int progress = CHART_TASK::GetNormalProgress();
  for (const auto& [planet, row] : GImport<NewbieGuideTable>().PlanetLessons) {
    if (progress <= row.Progress) AddInitHook(planet);
  }
  USER::clsUser& user = player();
  clsStepRunner& engine = runner();
  EVENT::RemoveEventListener(state().enterBattle);
  state().enterBattle = engine.AddEventListener(user, TEAM_PANEL::EVENT_ENTER_BATTLE_BEGIN, [] {
    const int now = CHART_TASK::GetNormalProgress();
    if (now == 20101) finished(HookType::StartHeroic.name);
    if (now == 30104) finished(HookType::ArrangeFuwen.name);
    reportBattleLessonDone();
  });
  EVENT::RemoveEventListener(state().battleExit);
  state().battleExit = engine.AddEventListener(user, FIGHT_TIMEOUT_WINDOW::EVENT_BATTLE_EXIT, onBattleExit);
  for (const HOOK::Hook<> lesson : kLoginLessons) addLoginHook(lesson);
  EVENT::RemoveEventListener(state().canEvolve);
  if (!user.GetRoleEvolveIsFinished()) {
    state().canEvolve =
        engine.AddEventListener(user, ROLE_DETAIL_WINDOW::EVENT_ROLE_DETAIL_WINDOW_HAS_OPENED_AND_CAN_GUIDE, [] {
          if (player().GetRoleEvolveIsFinished() || HOOK::IsStepAwaited(GUIDE_STEP::HeroEvolve_4)) return;
          start(HookType::HeroEvolve.name, [] { runner().Display(GUIDE_STEP::HeroEvolve_4); });
        });
  }
}

void Init() {
  Service<Guide>() = std::make_shared<Provided>();
  HOOK::AddHook(HookType::UserLogin, "uniqOptionalGuideUserLoginUpdated", OptionalGuiderLoginInInit);
}

}  // namespace tormelix::OPTIONAL_GUIDE
