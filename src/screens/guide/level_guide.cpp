/*
 * Picks the guide that the player's level makes due, has the server begin it, and steers a step
 * runner through it. Login puts up the hooks; a return to the main scene then picks one guide and
 * fires its hook, whose starter sends the request, and the first step shows once the server
 * agrees. From there the runner calls back into this code: to find the spot a step lights, to
 * settle which step follows, and to report a guide as finished. The runner lives in the module's
 * state and serves all these guides in turn.
 */
#include "screens/guide/level_guide.h"

#include <map>

#include "content/messages/level_guide.h"
#include "content/tables/guide_steps.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/import.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/main_panel.h"
#include "screens/common/shop_window_base.h"
#include "screens/guide/step_runner.h"
#include "screens/guide/talk_window.h"
#include "screens/guide/universe_guide.h"
#include "ui/window/window_base.h"

namespace tormelix::LEVEL_GUIDE {
namespace {

namespace HookType = HOOK::HookType;
using GUIDE_STEPS::clsStepRunner;
using msg::level_guide::FinishedLevelGuide;
using msg::level_guide::StartLevelGuide;

// Requirements from here on are never picked.
constexpr int kNeverPicked = 10000;

struct State {
  std::shared_ptr<clsStepRunner> runner;
};
State& state() { return ModuleState<State>(); }

const USER::clsUser& player() { return USER::GetPlayer(); }

// The verdict is ignored, so a refused report is neither retried nor shown to the player here.
void finished(const std::string& guide) {
  NETWORK::Send(FinishedLevelGuide{guide}, [](const msg::Verdict&) {});
}

bool isShown(std::string_view layout) {
  const auto screen = GUIDE_ANCHORS::Find(layout);
  return screen && screen->GetCProto().IsShown();
}

// The star button of the ladder planet one place before the player's own.
bool ladderStar(GUIDE_STEPS::Target& target) {
  const auto* ladder = dynamic_cast<const GUIDE_TARGETS::Ladder*>(target.screen.get());
  // Each lookup may come up empty, and the emptiness is carried down to the one test below. With
  // the player at index 5, the star at index 4 is taken.
  const std::optional<int> rank = ladder ? ladder->GetSelfRank() : std::nullopt;
  const std::optional<int> index = rank ? ladder->GetIndexByRank(*rank) : std::nullopt;
  engine::Widget* star = index ? ladder->GetPlanetWidgetByIndexNew(*index - 1) : nullptr;
  // A star that the ladder keeps from touches would leave the spotlight nothing to answer it.
  if (!star || !star->IsShown() || !star->IsTouchable()) return false;
  // The target is built anew with only the screen carried over, so nothing that the step's own
  // path had found remains in it.
  target = {.screen = target.screen, .widget = star, .hole = star->GetWorldBounds()};
  return true;
}

// The first of the goods priced in gas.
bool cheapestGasGoods(GUIDE_STEPS::Target& target) {
  const auto* shop = dynamic_cast<const SHOP_WINDOW_BASE::clsShopWindowBase*>(target.screen.get());
  if (!shop) return false;
  const auto goods = shop->GetItemListByResourceType(ResourceType::mRESOURCE_TYPE_GAS);
  if (goods.empty()) return false;
  // The goods are lit by their rectangle alone: this target names no widget.
  const auto [at, size] = shop->GetItemPosAndCSize(*goods.front());
  target = {.screen = target.screen, .hole = {at.x, at.y, size.width, size.height}};
  return true;
}

// The zone map's first open gate, whatever the path says.
bool openGate(GUIDE_STEPS::Target& target) {
  const auto* map = dynamic_cast<const GUIDE_TARGETS::TrialMap*>(target.screen.get());
  if (!map || map->GetOpenTrialGate().empty()) return false;
  engine::Node* gate = target.screen->GetChildByPath(
      fmt::format("{}.{}", GUIDE_TARGETS::TrialMap::kMap, map->GetOpenTrialGate().front()));
  if (!gate) return false;
  // Only these two fields change, unlike in the other finders, because adjustLevel goes on to work
  // with the rest of the target.
  target.widget = gate;
  target.hole = gate->GetWorldBounds();
  return true;
}

// The colony planet that the guide takes the player to first.
constexpr int kColonyGuidePlanet = 1004;

bool colonyPlanet(GUIDE_STEPS::Target& target) {
  const auto* colony = dynamic_cast<const GUIDE_TARGETS::Colony*>(target.screen.get());
  const std::optional<engine::Rect> planet = colony ? colony->GetPlanetPosAndCSize(kColonyGuidePlanet) : std::nullopt;
  if (!planet) return false;
  target = {.screen = target.screen, .hole = *planet};
  return true;
}

// The directory's tile of the normal shop, which the shop's guide has the player tap.
constexpr int kShopTile = 10;

bool shopTile(GUIDE_STEPS::Target& target) {
  auto* directory = dynamic_cast<GUIDE_TARGETS::Directory*>(target.screen.get());
  // The tile is asked for before its bounds are read, as turning the list to it changes where it
  // lies.
  engine::Widget* tile = directory ? directory->ShowTile(kShopTile) : nullptr;
  if (!tile || !tile->IsShown()) return false;
  target = {.screen = target.screen, .widget = tile, .hole = tile->GetWorldBounds()};
  return true;
}

// Corrects the target that the runner found for a step, or answers false when there is nothing to
// light. Screens with a finder of their own return its answer at once. The trial map is the
// exception: its gate replaces the widget, then goes through the same widget test and list
// handling as the target of an ordinary screen.
bool adjustLevel(GuideStepRow step, GUIDE_STEPS::Target& target) {
  const GuideStep& row = step.Row();
  const std::string& layout = row.JsonFilePath.value_or("");
  // The shop's tile may lie anywhere on the directory's list, out of view at first: the list is turned to it.
  if (layout == GUIDE_TARGETS::Directory::kLayout) return shopTile(target);
  if (layout == GUIDE_TARGETS::Chapter::kLayout) {
    // The chapter screen's title, whatever the path says.
    if (!target.screen) return false;
    engine::Node* title = target.screen->GetChildByPath(GUIDE_TARGETS::Chapter::kTitle);
    if (!title) return false;
    const engine::Rect b = title->GetWorldBounds();
    // The hole is set off from the title's lower left corner, not fitted to the title. With that
    // corner at (100, 500) it spans x from 693 to 853 and y from 480 to 550.
    target = {.screen = target.screen, .hole = {b.x + 593, b.y - 20, 160, 70}};
    return true;
  }
  if (layout == GUIDE_TARGETS::Ladder::kLayout) return ladderStar(target);
  if (layout == GUIDE_TARGETS::Colony::kLayout) return colonyPlanet(target);
  if (layout == GUIDE_TARGETS::Shop::kLayout) return cheapestGasGoods(target);
  if (layout == GUIDE_TARGETS::TrialMap::kLayout && !openGate(target)) return false;
  if (!target.widget) return false;
  GUIDE_STEPS::HoleOnList(row, target);
  return true;
}

// Lets the runner's own choice of next step stand, except after the one colony step that may have
// nothing to follow it.
std::optional<GuideStepRow> nextOfLevel(GuideStepRow step, std::optional<GuideStepRow> next) {
  // Without an enemy on the planet there is nothing to attack, and the guide ends here; so it does without the colony.
  if (step == GUIDE_STEP::StartColony_4) {
    const auto screen = GUIDE_ANCHORS::Find(GUIDE_TARGETS::Colony::kLayout);
    const auto* colony = dynamic_cast<const GUIDE_TARGETS::Colony*>(screen.get());
    if (!isShown(GUIDE_TARGETS::Colony::kLayout) || !colony || !colony->IsPlanetOccupied(kColonyGuidePlanet)) {
      // The guide is cut short, so its end is reported from here, under the same name with which
      // UserStartColony began it.
      finished(std::string(HookType::StartColony.name));
      return std::nullopt;
    }
  }
  return next;
}

std::shared_ptr<clsStepRunner> makeRunner() {
  return New<clsStepRunner>(GUIDE_STEPS::Policy{
      .engine = GuideEngine::Level,
      .report = finished,
      .waitsForTargets = false,
      .holdsMask = true,
      .adjust = adjustLevel,
      .nextOf = nextOfLevel,
  });
}

// The runner is made at first use, so even asking for the current step's name before any guide has
// begun finds one.
clsStepRunner& runner() {
  if (!state().runner) state().runner = makeRunner();
  return *state().runner;
}

// One name serves three ends: the hook that starts the guide, the guide's name in the request, and
// the name of its first step.
void startGuide(const std::string& guide) {
  // The name is captured by copy, because the reply comes after the caller's temporary string is
  // gone. A refusal shows nothing.
  NETWORK::Send(StartLevelGuide{guide}, [guide](const msg::Verdict& reply) {
    // A guide's first step bears its name.
    if (reply.ok) runner().Display(GUIDE_STEPS::FindStepNamed(guide));
  });
}

// The HUD goes along onto the scenes of some modes; the star map stays on the main scene.
bool isOnMainScene() {
  const auto hud = GUIDE_ANCHORS::Find(GUIDE_TARGETS::MainPanel::kLayout);
  if (!hud || !hud->GetCProto().IsOnStage()) return false;
  const GUIDE_TARGETS::StarMap* map = UNIVERSE_GUIDE::GetStarMap();
  const std::vector<int> nebulae = map ? map->GetNebularIds() : std::vector<int>();
  const engine::Node* nebula = nebulae.empty() ? nullptr : map->FindNebularNode(nebulae.front());
  // Without a star map the HUD alone decides. With one, its first nebula stands for the whole map,
  // and a map that has no nebulae counts as off the main scene.
  return !map || (nebula && nebula->IsOnStage());
}

}  // namespace

std::string_view GetCurrentStep() { return runner().GetCurrentName(); }

void eventProgressDisplay(std::optional<GuideStepRow> step) { runner().Display(step); }
void eventProgressDisplay(GuideStepName step) { runner().Display(step); }
void eventProgressSwitch(std::optional<GuideStepRow> step) { runner().Switch(step); }
void LevelGuiderSwitchFunc() { runner().Switch(); }

// Finds the lowest unfinished requirement within the level in one pass, whatever the table's
// order. At level 12, with requirements 8 (finished), 10, 12 and 15, it gives the guide of 10: 8
// is passed over without lowering the bound, 12 is not below 10, and 15 is out of reach.
std::optional<std::string> PickDue(int level) {
  std::optional<std::string> due;
  int lowest = kNeverPicked;
  for (const auto& [row, event] : GImport<NewbieGuideTable>().EventTotal) {
    const int requirement = event.LevelRequirement;
    // Events without a positive requirement are not level guides. Of two that share a requirement,
    // the first one met is kept.
    if (requirement <= 0 || requirement > level || requirement >= lowest) continue;
    // Completion is looked up by level, not by guide name, and a level of which nothing is known
    // counts as unfinished.
    if (player().GetLevelGuideIsFinished(requirement).value_or(false)) continue;
    lowest = requirement;
    due = event.EventName;
  }
  return due;
}

void BackToMainLayerHandleFunc() {
  // Nothing starts under an open window, away from the main scene, or while the player still has
  // an optional guide's event name set.
  if (WINDOW_BASE::GetActivedWindow() || !isOnMainScene() || !player().GetOptionalGuideEventName().empty()) return;
  const std::optional<std::string> due = PickDue(player().GetLevel());
  if (!due) return;
  // The guide is started through its hook rather than by calling its starter. A due guide that has
  // no hook name starts nothing, and no other is tried in its place.
  if (const auto hook = EventNameToHookNameMap().find(*due); hook != EventNameToHookNameMap().end()) {
    HOOK::DoHook(hook->second);
  }
}

void UserStartTianTi() { startGuide(std::string(HookType::StartTianTi.name)); }
void UserOpenShop() { startGuide(std::string(HookType::OpenShop.name)); }
void UserStartShiLian() { startGuide(std::string(HookType::StartShiLian.name)); }
void UserOpenPaiMai() { startGuide(std::string(HookType::OpenPaiMai.name)); }
void UserStartEnchantment() { startGuide(std::string(HookType::StartEnchantment.name)); }
void UserStartZodiac() { startGuide(std::string(HookType::StartZodiac.name)); }
void UserStartBeiDou() { startGuide(std::string(HookType::StartBeiDou.name)); }
void UserStartColony() { startGuide(std::string(HookType::StartColony.name)); }

const GUIDE_STEPS::StarterMap& LevelGuideHookMap() {
  static const GUIDE_STEPS::StarterMap kStarters = {
      {HookType::StartTianTi.name, UserStartTianTi},           {HookType::OpenShop.name, UserOpenShop},
      {HookType::StartShiLian.name, UserStartShiLian},         {HookType::OpenPaiMai.name, UserOpenPaiMai},
      {HookType::StartEnchantment.name, UserStartEnchantment}, {HookType::StartZodiac.name, UserStartZodiac},
      {HookType::StartBeiDou.name, UserStartBeiDou},           {HookType::StartColony.name, UserStartColony}};
  return kStarters;
}

const GUIDE_STEPS::HookNameMap& EventNameToHookNameMap() { return GUIDE_STEPS::HookNamesOnce<LevelGuideHookMap>(); }

void LevelGuiderLoginInInit() {
  // The test leaves out the player's present level, so guides that open later in the session pass
  // it too. PickDue applies the level, and checks completion afresh, on each return to the main
  // scene.
  GUIDE_STEPS::AddStarterHooks(LevelGuideHookMap(), EventNameToHookNameMap(), "Key", [](const auto& event) {
    return event.LevelRequirement > 0 && !player().GetLevelGuideIsFinished(event.LevelRequirement).value_or(false);
  });
  HOOK::AddHook(HookType::LevelGuideEventNext, "uniqLevelGuideEventNextKey", [] {
    // Only the dialogue of the step now current moves the guide on; the closing of one that
    // belongs to another step would otherwise skip a step.
    if (NEWBIE_TALK_WINDOW::GetClosingStep() == runner().GetCurrentStep()) LevelGuiderSwitchFunc();
  });
  HOOK::AddHook(HookType::BackToMainLayer, "uniqBackToMainLayerKey", BackToMainLayerHandleFunc);
}

// The other hooks wait for the login, since choosing the starters reads the player's finished
// guides.
void Init() { HOOK::AddHook(HookType::UserLogin, "uniqLevelGuideUserLoginUpdated", LevelGuiderLoginInInit); }

}  // namespace tormelix::LEVEL_GUIDE
