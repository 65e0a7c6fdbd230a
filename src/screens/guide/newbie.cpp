/*
 * Leads a new player through the scripted first battle step by step, and in later battles stops
 * the fight to light a guided skill's button, until the user counts as finished. Init adds a login
 * hook, login runs initHook, and the hooks added there bring battle events back to the handlers
 * here. The handlers share one lazily made step runner, whose current step is the position in the
 * chain, and one weakly held battle. Steps inside the first battle pass through
 * battleProgressDisplay and battleProgressSwitch, which also pause and resume the fight; the other
 * events go straight to the runner. A battle must be attached to the state before a step can be
 * shown on it.
 */
#include "screens/guide/newbie.h"

#include <algorithm>
#include <array>
#include <map>
#include "core/const.h"

#include "account/native.h"
#include "battle/fight/battle.h"
#include "battle/fight/fight.h"
#include "battle/fight/team.h"
#include "battle/fight/troop.h"
#include "battle/skill/base_skill.h"
#include "battle/skill/skill.h"
#include "battle/warrior/warrior.h"
#include "content/messages/newbie.h"
#include "content/tables/chart_table.h"
#include "content/tables/guide_steps.h"
#include "core/event.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "engine/director.h"
#include "net/network.h"
#include "player/chart_task.h"
#include "player/user.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/step_runner.h"
#include "screens/guide/talk_window.h"

namespace tormelix::NEWBIE {
namespace {

namespace HookType = HOOK::HookType;
using GUIDE_STEPS::clsStepRunner;

constexpr int kBlockingLayerZ = 1010;
// Compared as text with the type id of an entered battle, in onEnterLaterBattle.
constexpr int kSecondBattleType = 101010;
constexpr std::string_view kBeforeFight = "res/video/before_fight.mp4";
constexpr std::string_view kAfterFight = "res/video/after_fight.mp4";

// The skill prompts of the battles after the first, by skill: which button the spotlight lights.
struct SkillPrompt {
  int skillId;
  GUIDE_TARGETS::SkillButton button;
};
// Looked up by skill id, and the first match wins. Three of the skills share the first hero's
// button.
constexpr SkillPrompt kLaterPrompts[] = {{FIRST_BATTLE_HERO_SKILL_ID, GUIDE_TARGETS::SkillButton::FirstHero},
                                         {12012, GUIDE_TARGETS::SkillButton::FirstHero},
                                         {11012, GUIDE_TARGETS::SkillButton::FirstHero},
                                         {FIRST_BATTLE_STAR_SKILL_ID_1, GUIDE_TARGETS::SkillButton::FirstStar},
                                         {FIRST_BATTLE_STAR_SKILL_ID_2, GUIDE_TARGETS::SkillButton::SecondStar}};

// The moments of the first battle's skills, each shown once and only after the one before it.
struct SkillMoment {
  int skillId;
  GuideStepName step;
};
// An entry's index is also its index in State::skillShown, so the two arrays must keep the same
// length, and a new order here changes the order of the moments.
constexpr std::array<SkillMoment, 4> kSkillMoments = {{{FIRST_BATTLE_HERO_SKILL_ID, GUIDE_STEP::FirstBattle_4},
                                                       {FIRST_BATTLE_STAR_SKILL_ID_1, GUIDE_STEP::FirstBattle_7},
                                                       {FIRST_BATTLE_STAR_SKILL_ID_2, GUIDE_STEP::FirstBattle_9},
                                                       {FIRST_BATTLE_HERO_SKILL_ID_1, GUIDE_STEP::FirstBattle_12}}};

// The first battle's stretches of fighting between its moments: the battle runs, and the guide blocks its screen.
constexpr GuideStepName kBattleStarts[] = {GUIDE_STEP::FirstBattle_BattleStart1, GUIDE_STEP::FirstBattle_BattleStart2,
                                           GUIDE_STEP::FirstBattle_BattleStart3, GUIDE_STEP::FirstBattle_BattleStart4,
                                           GUIDE_STEP::FirstBattle_BattleStart5, GUIDE_STEP::FirstBattle_BattleStart6};

struct State {
  std::shared_ptr<clsStepRunner> runner;
  // Weak, so the guide never keeps a finished battle alive; read it through attached().
  std::weak_ptr<BATTLE::clsBattle> battle;
  // Goes from 0 to 1 and stays there: the opening step is shown for one battle only.
  int firstStandCount = 0;
  // Filled from the front, since momentDue hands out the first false entry: {true, true, false,
  // false} means that two moments have been shown.
  std::array<bool, 4> skillShown{};
  // Kept so that the listener can be taken off again, once it has fired or when another battle is
  // entered.
  EVENT::ListenerRef firstStand;
  EVENT::ListenerRef enterBattle;
};
State& state() { return ModuleState<State>(); }

const USER::clsUser& player() { return USER::GetPlayer(); }
// Asks which event the user is in, not which battle is running. The handlers of the first battle
// and those of the later ones use it to divide the work, so a battle event is acted on by one side
// only.
bool isFirstBattle() { return player().IsInBattleEvent(); }

// Sends the end of an event to the server. onOk runs only on a positive reply and may be left
// empty; a refusal changes nothing here.
void report(const std::string& mainName, std::function<void()> onOk = {}) {
  NETWORK::Send(msg::newbie::FinishedSpecificEvent{mainName}, [onOk = std::move(onOk)](const msg::Verdict& reply) {
    if (reply.ok && onOk) onOk();
  });
}

// Null both when the battle is gone and when it is no longer alive. Callers take null as "nothing
// to do", so a late callback does no harm to a closed battle.
std::shared_ptr<BATTLE::clsBattle> attached() {
  auto battle = state().battle.lock();
  return IsAlive(battle) ? battle : nullptr;
}

UI_BASE::clsUIBase* battleScreen(BATTLE::clsBattle& battle) {
  return dynamic_cast<UI_BASE::clsUIBase*>(&battle.GetUILayer());
}

// battleProgressDisplay turns a row's button id into this enum by subtracting 1: id 1 gives value
// 0, and id kBattleSkills gives SecondHero. A button added after SecondHero would have to move the
// count too.
static_assert(static_cast<int>(GUIDE_TARGETS::SkillButton::SecondHero) + 1 == GuideButton::kBattleSkills,
              "a guide step numbers every skill button of the battle");

// Null when the battle's layer is no BattleHud or has no such button.
engine::Node* skillButton(BATTLE::clsBattle& battle, GUIDE_TARGETS::SkillButton which) {
  const auto* hud = dynamic_cast<const GUIDE_TARGETS::BattleHud*>(&battle.GetUILayer());
  return hud ? hud->FindSkillButton(which) : nullptr;
}

// An entry of a list as its screen gives it. A planet of the campaign's nebula is the one that the campaign has come
// to: a relaunch, or a battle lost, moves the road on without the planet that it names.
bool adjustForced(GuideStepRow step, GUIDE_STEPS::Target& target) {
  const GuideStep& row = step.Row();
  // A nebula or a planet of the star map has its hole and no control.
  if (!target.widget) return row.PlanetID || row.GalaxyID;
  if (row.JsonFilePath == GUIDE_TARGETS::Nebula::kLayouts[0] &&
      row.ButtonPath.value_or("").starts_with(GUIDE_TARGETS::Nebula::kPlanetButton)) {
    // The row's own planet stays the target unless both the planet of the current progress and its
    // button on this screen are found.
    const PlanetRow* planet = GImport<ChartTable>().Planet.Find(CHART_TASK::GetNormalProgress());
    engine::Node* button = planet ? target.screen->GetChildByPath(planet->UIName) : nullptr;
    if (button) target = {.screen = target.screen, .widget = button, .hole = button->GetWorldBounds()};
  }
  // The result is dropped: a target with a control is accepted whether or not its hole was changed
  // here.
  GUIDE_STEPS::HoleOnList(row, target);
  return true;
}

void NewbieCommonFunc();

std::shared_ptr<clsStepRunner> makeRunner() {
  return New<clsStepRunner>(GUIDE_STEPS::Policy{
      .engine = GuideEngine::Forced,
      .advance = NewbieCommonFunc,
      .report = [](const std::string& mainName) { report(mainName); },
      .adjust = adjustForced,
      .turn =
          [](GuideStepRow step) {
            // All three must hold: the step is the last before ThirdBattle_4, its row does lead
            // there, and no chapter screen is found. True then tells the runner that the turn has
            // been taken, as the entry step is already on show.
            if (step != GUIDE_STEP::UseEquip_7 || step.Row().NextRow != GUIDE_STEP::ThirdBattle_4 ||
                GUIDE_ANCHORS::Find(GUIDE_TARGETS::Chapter::kLayout)) {
              return false;
            }
            // Without the chapter screen the third battle's event starts from its entry.
            state().runner->Display(GUIDE_STEP::ThirdBattle);
            return true;
          },
  });
}

// Made on first use, so a caller need not care whether login has run yet.
clsStepRunner& runner() {
  if (!state().runner) state().runner = makeRunner();
  return *state().runner;
}

// The handler of every waiting hook: once the guide is finished, a chain that has ended is not reported again.
void NewbieCommonFunc() {
  if (!player().IsFinishedNewbie()) return runner().Switch();
  // The user may be finished while a chain still has steps to show. Those are played out, but the
  // last one, which has no NextRow, is not switched again.
  const std::optional<GuideStepRow>& step = runner().GetCurrentStep();
  if (step && step->Row().NextRow) runner().Switch();
}

void onDialogueClosed() {
  // The optional guide opens the same talk window, so a close counts only when the closed dialogue
  // belongs to this runner's current step.
  if (NEWBIE_TALK_WINDOW::GetClosingStep() != runner().GetCurrentStep()) return;
  NewbieCommonFunc();
}

// The battle's own pauses are counted: each moment pauses once, and its chain resumes once.
void pauseAt(GuideStepName step) {
  // The pause must come first: battleProgressDisplay may run on to a battle start and resume
  // within the same call, and a pause made after that would have no resume to end it.
  if (const auto battle = attached()) battle->Pause();
  battleProgressDisplay(GUIDE_STEPS::FindStep(step));
}

void onEnterBattle(clsObject& object) {
  if (!isFirstBattle()) return;
  auto* battle = dynamic_cast<BATTLE::clsBattle*>(&object);
  if (!battle) return;
  // Drops the listener of a battle entered earlier, so that only the newest one is waited for.
  EVENT::RemoveEventListener(state().firstStand);
  // The battle is attached only when its attacking team first stands, not on entry. Until then
  // attached() gives null and the skill and fight handlers do nothing. The listener holds the
  // battle weakly.
  state().firstStand = runner().AddEventListener(
      battle->GetFight().GetAttackTeam(), TEAM::EVENT_FIRST_STAND, [weak = Weak(battle)](WARRIOR::clsWarrior*) {
        const auto battle = weak.lock();
        if (!isFirstBattle() || !IsAlive(battle) || state().firstStandCount > 0) return;
        ++state().firstStandCount;
        EVENT::RemoveEventListener(state().firstStand);
        // Must be set before pauseAt, which finds the battle through attached().
        state().battle = battle;
        pauseAt(GUIDE_STEP::FirstBattle);
      });
}

// The skill moment whose turn has come, if one is left.
const SkillMoment* momentDue() {
  // With {true, false, false, false} the turn is index 1, the first star skill with FirstBattle_7.
  // Null once all four are shown.
  const auto& shown = state().skillShown;
  const auto turn = std::ranges::find(shown, false);
  return turn == shown.end() ? nullptr : &kSkillMoments[turn - shown.begin()];
}

void showMoment(const SkillMoment& moment) {
  // The index comes from the address, so the moment must be an element of kSkillMoments and not a
  // copy. It is marked before the step is shown, because showing can lead to catchUpMoment, which
  // would otherwise find the same moment due again.
  state().skillShown[&moment - kSkillMoments.data()] = true;
  pauseAt(moment.step);
}

void onSkillMax(clsObject& object) {
  // A skill that fills out of turn is passed over here: if the second star skill is full while the
  // first is still due, nothing is shown, and catchUpMoment picks it up later.
  if (!isFirstBattle() || !attached()) return;
  const auto* skill = dynamic_cast<SKILL::clsBaseSkill*>(&object);
  const SkillMoment* moment = momentDue();
  if (skill && moment && skill->GetRow().id == moment->skillId) showMoment(*moment);
}

// A skill of the troop with this id that is ready to use, by a living hero or the troop itself.
bool isSkillReady(const BATTLE::clsBattle& battle, int skillId) {
  // The troop's own manual skills are searched before the heroes' skills. The first skill with the
  // id decides, so a dead hero who bears it gives false without a look at the rest.
  const TROOP::clsTroop& troop = battle.GetAttackTroop();
  for (const SkillRef& skill : troop.GetSkillByType(SKILL::TYPE_MANUAL)) {
    if (skill->GetRow().id == skillId) return skill->CheckMp();
  }
  for (WARRIOR::clsWarrior* warrior : troop.GetAllWarriors()) {
    SKILL::clsBaseSkill* skill = warrior->GetManualSkill();
    if (skill && skill->GetRow().id == skillId) return !warrior->GetDead() && skill->CheckMp();
  }
  return false;
}

// A skill that filled before its turn came would lose its moment, and every later one with it: once a chain hands
// the battle back, the moment whose turn it is comes at once when its skill is already full.
void catchUpMoment(BATTLE::clsBattle& battle) {
  const SkillMoment* moment = momentDue();
  if (moment && isSkillReady(battle, moment->skillId)) showMoment(*moment);
}

// The ends of fights stand outside the skill moments: their steps are shown whichever moment is
// still due, and skillShown is left alone.
void onFightOneOver() {
  if (isFirstBattle() && attached()) pauseAt(GUIDE_STEP::FirstBattle_6);
}

void onFightOver() {
  if (isFirstBattle() && attached()) pauseAt(GUIDE_STEP::FirstBattle_11);
}

void onBattleNext() {
  if (isFirstBattle()) battleProgressSwitch();
}

// A battle after the first, while the guide runs: no way out and no auto fight, and the guided skills prompted.
void onEnterLaterBattle(clsObject& object) {
  if (player().IsFinishedNewbie() || isFirstBattle()) return;
  auto* battle = dynamic_cast<BATTLE::clsBattle*>(&object);
  if (!battle) return;
  // Attached on entry, unlike the first battle, as there is no opening step to wait for.
  state().battle = Weak(battle);
  battle->SetExitEnabled(false);
  battle->GetUILayer().SetAutoFightEnabled(false);
  // The type id may be absent, and is checked before its text is read.
  if (battle->GetTypeId() && battle->GetTypeId()->Text() == std::to_string(kSecondBattleType))
    report(std::string(HookType::StartFB.name));
}

void onLaterSkillMax(clsObject& object) {
  if (player().IsFinishedNewbie() || isFirstBattle()) return;
  const auto* skill = dynamic_cast<SKILL::clsBaseSkill*>(&object);
  const auto battle = attached();
  if (!skill || !battle) return;
  const auto prompt =
      std::ranges::find_if(kLaterPrompts, [&](const SkillPrompt& p) { return p.skillId == skill->GetRow().id; });
  if (prompt == std::end(kLaterPrompts)) return;
  engine::Node* button = skillButton(*battle, prompt->button);
  // Every check stands before the pause. onLaterClick is what resumes the fight, so a pause
  // without a lit button would leave the player nothing to tap.
  if (!button || !button->IsShown()) return;
  battle->Pause();
  const auto mask = MASK_WIDGET::Create(
      {.ParentSize = {CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()}, .Hole = button->GetWorldBounds()});
  mask->SetTipDirectionVec(std::array<double, 2>{-5.2, -1});
  mask->SetArrowDirection(1);
  mask->SetButtonPath("");
  if (UI_BASE::clsUIBase* screen = battleScreen(*battle)) mask->SetLitIn(screen->GetCProto());
  mask->DoClipping();
}

void onLaterClick() {
  if (player().IsFinishedNewbie() || isFirstBattle()) return;
  // Ends the pause that onLaterSkillMax made.
  if (const auto battle = attached()) battle->Resume();
}

void makeBattle(BattleConfigId config) {
  const NewbieGuideTable& table = GImport<NewbieGuideTable>();
  const std::vector<std::string>& ours = table.Battle.At("GameOneWe").TeamData;
  const std::vector<std::string>& theirs = table.Battle.At("GameOneEnemy").TeamData;
  // The star skills are made for this battle and not taken from the player; their ids are those
  // that kSkillMoments waits for.
  const SKILL::SkillList stars = {SKILL::CreateVirtualSkill(FIRST_BATTLE_STAR_SKILL_ID_1, 100),
                                  SKILL::CreateVirtualSkill(FIRST_BATTLE_STAR_SKILL_ID_2, 100)};
  TroopRef attack = TROOP::CreateByTeamIds({ours.begin(), ours.end()}, stars);
  TroopRef defend = TROOP::CreateByTeamIds({theirs.begin(), theirs.end()});
  // Only the first hero's skill starts nearly full: the moments of the others come later, each in its turn.
  for (WARRIOR::clsWarrior* warrior : attack->GetAllWarriors()) {
    // The loop ends at the first hero, even if that hero has no manual skill. It has to run before
    // Create, which the troops are moved into.
    if (!warrior->IsHero()) continue;
    if (SKILL::clsBaseSkill* skill = warrior->GetManualSkill()) skill->InitMp(0.95);
    break;
  }
  const auto battle = BATTLE::Create(std::nullopt, config, std::move(attack), std::move(defend));
  battle->SetAutoFightEnabled(false);
  battle->SetExitBgEnabled(false);
  battle->SetZhenlieButtonEnabled(false);
  battle->SetFightBgMap({FIRST_BATTLE_FIGHT_BG_MAP_1, FIRST_BATTLE_FIGHT_BG_MAP_2});
  battle->Start();
}

void viewvideoPlayCallback() {
  // The chain's last step leads to no battle start, so the end of the closing video is what lets
  // the paused battle run on.
  if (const auto battle = attached()) battle->Resume();
}

void addBlockingLayer(BATTLE::clsBattle& battle) {
  UI_BASE::clsUIBase* screen = battleScreen(battle);
  // The tag keeps the layer single: a second battle start in a row finds it there and adds
  // nothing.
  if (!screen || screen->GetCProto().FindChildByTag(FIRST_BATTLE_MASK_LAYER_ID)) return;
  screen->GetCProto().AddChild(MASK_WIDGET::CreateMaskLayer(), kBlockingLayerZ, FIRST_BATTLE_MASK_LAYER_ID);
}

void removeBlockingLayer(BATTLE::clsBattle& battle) {
  if (UI_BASE::clsUIBase* screen = battleScreen(battle))
    screen->GetCProto().RemoveChildByTag(FIRST_BATTLE_MASK_LAYER_ID);
}

}  // namespace

std::string_view GetCurrentStep() { return runner().GetCurrentName(); }

void eventProgressDisplay(std::optional<GuideStepRow> step) { runner().Display(step); }
void eventProgressDisplay(GuideStepName step) { runner().Display(step); }
void eventProgressSwitch(std::optional<GuideStepRow> step) { runner().Switch(step); }

void battleProgressDisplay(std::optional<GuideStepRow> stepName) {
  // The step becomes current even when no battle is attached; only the showing is left out then.
  if (stepName) runner().SetCurrentStep(stepName);
  const std::optional<GuideStepRow> step = runner().GetCurrentStep();
  const GuideStep* row = step ? &step->Row() : nullptr;
  const auto battle = attached();
  if (!row || !battle) return;
  battle->SetExitEnabled(false);
  // The order matters. catchUpMoment comes last because it may pause again and show the next
  // moment at once, and that inner call takes the blocking layer off. A layer added after it would
  // lie over the new step.
  if (std::ranges::any_of(kBattleStarts, [&](GuideStepName start) { return step == start; })) {
    battle->Resume();
    addBlockingLayer(*battle);
    catchUpMoment(*battle);
    return;
  }
  // Any other step needs the player's tap, so the layer that blocks the screen goes first.
  removeBlockingLayer(*battle);
  if (row->OperationType == GuideOperation::OPERATION_TYPE_NPC_CONVERSATION) {
    if (const std::optional<TalkSide> side = NEWBIE_TALK_WINDOW::SideOfNpcLR(row->NpcLR)) {
      NEWBIE_TALK_WINDOW::Open(row->Desc.value_or(""), *side, row->NpcID.value_or(1), step);
    }
  } else if (row->OperationType == GuideOperation::OPERATION_TYPE_BUTTON_LIGHT) {
    // value_or returns a temporary, which this reference keeps alive to the end of the block.
    const std::string& path = row->ButtonPath.value_or("");
    engine::Node* button = nullptr;
    if (row->Button.kind == GuideButton::Kind::BattleSkill) {
      button = skillButton(*battle, static_cast<GUIDE_TARGETS::SkillButton>(row->Button.id - 1));
    }
    if (!button) {
      // The path serves buttons that are no battle skill, and also a skill button that the HUD did
      // not find.
      if (UI_BASE::clsUIBase* screen = battleScreen(*battle)) button = screen->GetChildByPath(path);
    }
    if (!button) {
      // With nothing to tap the battle would stay paused for good: the chain goes on as a tap would move it.
      GPrintf("guide: battle step {} finds no button {}", step->Name(), path);
      // Switching shows the next step from within this call, so the return must follow: there is
      // no button to light here.
      battleProgressSwitch(step);
      return;
    }
    const auto mask = MASK_WIDGET::Create(
        {.ParentSize = {CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()}, .Hole = button->GetWorldBounds()});
    mask->SetTipText(row->Desc);
    mask->SetTipDirectionVec(row->TipDirection);
    mask->SetArrowDirection(row->ArrowDirection);
    mask->SetButtonPath(row->ButtonPath);
    if (UI_BASE::clsUIBase* screen = battleScreen(*battle)) mask->SetLitIn(screen->GetCProto());
    mask->DoClipping();
  }
}

void battleProgressSwitch(std::optional<GuideStepRow> stepName) {
  // A given step wins over the current one, so a caller can move on from a step that it names.
  const std::optional<GuideStepRow> step = stepName ? stepName : runner().GetCurrentStep();
  if (!step) return;
  const GuideStep* row = &step->Row();
  const std::string event(HookType::FirstBattle.name);
  // Such a step already reports the whole event as finished, while its chain still goes on to the
  // next step.
  if (row->CanSkip == 1) report(event);
  if (!row->Next) {
    // The closing video waits for the server's yes, and the battle runs on only after the video.
    report(event, [] { NATIVE::PlayVideo(std::string(kAfterFight), [](const auto&) { viewvideoPlayCallback(); }); });
    return;
  }
  battleProgressDisplay(row->NextRow);
}

void UserFirstBattle(std::optional<BattleConfigId> battleConfig) {
  const BattleConfigId config = battleConfig.value_or(BATTLE::BATTLE_CONFIG_CHART);
  // The battle is made only in the video's callback. The config is captured by value, since this
  // function may have returned by then.
  NATIVE::PlayVideo(std::string(kBeforeFight), [config](const auto&) { makeBattle(config); });
}

void UserRename() { eventProgressDisplay(GUIDE_STEP::Rename); }
void UserLotteryGold() { eventProgressDisplay(GUIDE_STEP::LotteryGold); }
void UserLotteryMoney() { eventProgressDisplay(GUIDE_STEP::LotteryMoney); }
void UserStartFB() { eventProgressDisplay(GUIDE_STEP::StartFB); }
void UserSecondBattle() { eventProgressDisplay(GUIDE_STEP::SecondBattle); }
void UserUseEquip() { eventProgressDisplay(GUIDE_STEP::UseEquip); }
void UserThirdBattle() { eventProgressDisplay(GUIDE_STEP::ThirdBattle); }

const GUIDE_STEPS::StarterMap& NewbieGuideHookMap() {
  // The first starter needs a lambda: UserFirstBattle has a parameter, and a default argument is
  // lost when a function is passed as a value.
  static const GUIDE_STEPS::StarterMap kStarters = {{HookType::FirstBattle.name, [] { UserFirstBattle(); }},
                                                    {HookType::Rename.name, UserRename},
                                                    {HookType::LotteryGold.name, UserLotteryGold},
                                                    {HookType::LotteryMoney.name, UserLotteryMoney},
                                                    {HookType::StartFB.name, UserStartFB},
                                                    {HookType::SecondBattle.name, UserSecondBattle},
                                                    {HookType::UseEquip.name, UserUseEquip},
                                                    {HookType::ThirdBattle.name, UserThirdBattle}};
  return kStarters;
}

const GUIDE_STEPS::HookNameMap& EventNameToHookNameMap() { return GUIDE_STEPS::HookNamesOnce<NewbieGuideHookMap>(); }

void initHook() {
  const USER::clsUser& user = player();
  // The starters are added before the check below, so they do not depend on whether the guide is
  // finished; the waiting hooks do.
  GUIDE_STEPS::AddStarterHooks(NewbieGuideHookMap(), EventNameToHookNameMap(), "Key",
                               [](const auto& event) { return event.LevelRequirement == kForcedGuideLevel; });
  if (user.IsFinishedNewbie()) return;
  HOOK::AddHook(HookType::NewbieEventNext, "uniqEventNextKey", onDialogueClosed);
  // These are of use only in the first battle, so a user already past it gets none of them. The
  // later battles' hooks are added in both cases, since the user can move on to those battles
  // without a new login; their handlers check the event again.
  if (user.IsInBattleEvent()) {
    HOOK::AddHook(HookType::NewbieBattleNext, "uniqBattleNextKey", onBattleNext);
    HOOK::AddHook(HookType::NewbieEnterBattle, "uniqEnterBattleNewbieKey", onEnterBattle);
    HOOK::AddHook(HookType::NewbieBaseSkillMax, "uniqBaseSkillMaxKey", onSkillMax);
    HOOK::AddHook(HookType::NewbieFightOneOver, "uniqFightOneOverKey", onFightOneOver);
    HOOK::AddHook(HookType::NewbieFightOver, "uniqFightOverKey", onFightOver);
  }
  HOOK::AddHook(HookType::NewbieEnterNotFirstBattle, "uniqEnterBattleNewbieKey", onEnterLaterBattle);
  HOOK::AddHook(HookType::NewbieNotFirstBattleSkillMax, "uniqBaseSkillMaxKey", onLaterSkillMax);
  HOOK::AddHook(HookType::NewbieNotFirstBattleClick, "uniqNewbieNotFirstBattleClickKey", onLaterClick);
  // initHook runs again when the guide table is updated. Without this removal the old listener
  // would stay and the report would be sent twice.
  EVENT::RemoveEventListener(state().enterBattle);
  state().enterBattle = runner().AddEventListener(USER::GetPlayer(), TEAM_PANEL::EVENT_ENTER_BATTLE_BEGIN, [] {
    // Progress is read when the battle begins, not when the listener is added, so it holds for the
    // battle being entered.
    if (!player().IsFinishedNewbie() && CHART_TASK::GetNormalProgress() == 10101)
      report(std::string(HookType::StartFB.name));
  });
}

void NewbieLoginInInit() {
  if (!player().IsFinishedNewbie()) initHook();
}

void SystemStartup() {}

void Init() {
  HOOK::AddHook(HookType::UserLogin, "UniqNewbieUserLoginUpdated", [] {
    NewbieLoginInInit();
    // The user record names an event, not a step within it, so the runner is set to the step that
    // bears the event's name.
    runner().SetCurrentStep(GUIDE_STEPS::FindStepNamed(player().GetCurrentNewbieEventName().value_or("")));
  });
  HOOK::AddHook(HookType::ModuleUpdated, "UniqNewbieModuleUpdated", [](std::string_view path) {
    // Only an update of the guide's own table matters, and only while the user is still in the
    // guide.
    if (path == NewbieGuideTable::kPath && !player().IsFinishedNewbie()) initHook();
  });
}

}  // namespace tormelix::NEWBIE
