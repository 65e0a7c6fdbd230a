/*
 * Runs one battle from setup to result, stage by stage. Create ends a running battle, then Init
 * seeds the random numbers, prepares both troops and makes the first fight. When a stage ends,
 * OnFightEnd either sends the fight away, so that OnFightExit can build the next one, or calls
 * end(), which fills the result and sets a timer for Exit. Exit releases the battle before it
 * dispatches the result. A module-wide pointer names the current battle until OnRelease clears it.
 */
#include "battle/fight/battle.h"

#include <algorithm>

#include "battle/fight/battle_scene.h"
#include "battle/fight/fight.h"
#include "battle/fight/troop.h"
#include "battle/frame_timer.h"
#include "battle/warrior/warrior.h"
#include "core/config.h"
#include "core/event.h"
#include "core/hook.h"
#include "core/log.h"
#include "core/time.h"
#include "core/util.h"

namespace tormelix::BATTLE {
namespace {

namespace HookType = HOOK::HookType;

// Pause, Resume and OnRelease all walk this one list, so a tag that is added here is also resumed
// wherever it was paused.
constexpr std::string_view kPausedTags[] = {TIMER::BUFF_TAG, TIMER::SKILL_TAG, TIMER::WARRIOR_TAG, TIMER::COMMAND_TAG,
                                            TIMER::BATTLE_TAG};

struct State {
  std::shared_ptr<clsBattle> current;
};

State& state() { return ModuleState<State>(); }

void registerSoundHooks() {
  HOOK::AddHook(HookType::EnterBattle, "BattleSound", SOUND::PreloadBattleEffectHeap);
  HOOK::AddHook(HookType::ExitBattle, "BattleSound", [] {
    SOUND::PlayBg(SOUND::MAIN_PANEL_BG);
    SOUND::UnloadBattleEffectHeap();
  });
}

TroopRef createDefenders(const std::optional<BattleId>& battleId) {
  Assert(battleId, "a battle needs an id or a defending troop");
  const std::vector<std::string>& names = GImport<BattleTable>().Battle.At(battleId->Text()).NPCTeam;
  return TROOP::CreateByTeamIds({names.begin(), names.end()});
}

}  // namespace

clsBattle::clsBattle(std::optional<BattleId> typeId, BattleConfigId configId, TroopRef attackTroop,
                     TroopRef defendTroop, int64_t seed)
    : typeId_(std::move(typeId)),
      configId_(configId),
      attackTroop_(std::move(attackTroop)),
      defendTroop_(std::move(defendTroop)),
      randomSeed_(seed),
      screens_(Service<BattleScreens>() ? Service<BattleScreens>() : std::make_shared<BattleScreens>()),
      hud_(std::make_shared<HudView>()) {}

clsBattle::~clsBattle() = default;

void clsBattle::Init() {
  clsObject::Init();
  // The seed has to be set before the troops and the fight are prepared, so that a random draw
  // made there already follows it.
  UTIL::SetRandomSeed(static_cast<double>(randomSeed_));
  GPrintf("Battle RandomSeed:{}", randomSeed_);
  setUpTroops();
  createFight();
  // Set only after the first fight is made: code that runs during the setup gets the battle by
  // reference and cannot reach it through Current().
  state().current = Ref(this);
  registerSoundHooks();
  simplifyForNewPlayers();
}

void clsBattle::setUpTroops() {
  result_.DamageInfoMap = {{CONST::CAMP_ATTACK, PrepareDamageInfo(*attackTroop_)},
                           {CONST::CAMP_DEFEND, PrepareDamageInfo(*defendTroop_)}};
  for (const WARRIOR::clsWarrior* warrior : attackTroop_->GetAllWarriors()) {
    GPrintf("gridOId:{} warrior oid:{} name:{}", warrior->GetGrid().GetIndex(), warrior->GetOId(),
            warrior->GetRole().row->Name);
  }

  const BattleConfigRow& config = GetConfigInfo();
  attackTroop_->SetCamp(CONST::CAMP_ATTACK);
  defendTroop_->SetCamp(CONST::CAMP_DEFEND);
  attackTroop_->AddZhenlieSkill();
  if (!config.ManualSkill) attackTroop_->SetAutoFight(true);
  if (config.EnemyZhenlieSkill) defendTroop_->AddZhenlieSkill();
  if (!config.EnemyStarSkill) defendTroop_->RemoveStarSkill();
  defendTroop_->SetAutoFight(true);
}

void clsBattle::createFight() {
  fight_ = FIGHT::Create(attackTroop_->GetCurrentTeam(), defendTroop_->GetCurrentTeam(), *this);
}

void clsBattle::OnRelease() {
  // Cleared first, so that GetCurrent() gives null during the rest of the teardown. The comparison
  // leaves the pointer alone if it names another battle.
  if (state().current.get() == this) state().current.reset();
  // Tags are paused once, when the count leaves 0, so one resume is enough whatever the count is.
  // Without it they would stay paused after this battle has gone.
  if (pauseCount_ > 0) std::ranges::for_each(kPausedTags, TIMER::ResumeTag);

  attackTroop_->Release();
  defendTroop_->Release();
  if (fight_) fight_->Release();
  // The next battle's troops may stand ready already.
  BATTLE_ENTITY::ReleaseAllOf(*attackTroop_, *defendTroop_);
  SKILL::ClearCacheOf(*attackTroop_, *defendTroop_);

  if (const auto loading = std::move(loading_)) loading->Dispose();
  std::exchange(hud_, std::make_shared<HudView>())->Dispose();
  screens_->CloseZhenlieView();
  if (const auto scene = std::move(scene_)) scene->Close();
  clsObject::OnRelease();
}

const BattleConfigRow& clsBattle::GetConfigInfo() const { return BATTLE::GetConfigInfo(configId_); }

BattleScene& clsBattle::GetScene() const {
  Assert(scene_, "the battle is not on the screen");
  return *scene_;
}

std::string clsBattle::GetFightBgPathByFightCount(int fightCount) const {
  const BattleRow* row = typeId_ ? GetInfo(*typeId_) : nullptr;
  // The caller's list counts only if it reaches this stage; otherwise the row's list replaces it
  // as a whole. With one caller background, stage 1 uses that one and stage 2 uses the second
  // entry of the row. Without a row the short list stays and the check below fails.
  const std::vector<int>& backgrounds = row && std::ssize(fightBgMap_) < fightCount ? row->FightBg : fightBgMap_;
  if (fightCount < 1 || std::ssize(backgrounds) < fightCount)
    Fail(fmt::format("stage {} has no background", fightCount));
  return fmt::format("publish/map/{}.png", backgrounds[fightCount - 1]);
}

void clsBattle::ShakeScreen(int index) {
  if (scene_) scene_->Shake(GetShakeInfo(index));
}

void clsBattle::MarkHarm(double amount) {
  if (!bossBattleFlag_) return;
  result_.Harm += amount;
  hud_->AddDamageData(amount);
}

void clsBattle::Pause() {
  if (IsReleased()) return;
  GPrintf("oid:{} battle Pause {}", GetOId(), pauseCount_);
  // Only the outermost pause acts: after two calls of Pause the first Resume just lowers the
  // count, and the second sets things moving. GetScene() throws before Start, while the count is
  // still unchanged.
  if (pauseCount_ == 0) {
    GetScene().SetDimmed(true);
    std::ranges::for_each(kPausedTags, TIMER::PauseTag);
    BATTLE_ENTITY::PauseAll();
  }
  ++pauseCount_;
  GPrintf("oid:{} battle Pause {}", GetOId(), pauseCount_);
}

void clsBattle::Resume() {
  // The release has resumed the timers already.
  if (IsReleased() || pauseCount_ == 0) return;
  GPrintf("oid:{} battle Resume {}", GetOId(), pauseCount_);
  if (--pauseCount_ == 0) {
    std::ranges::for_each(kPausedTags, TIMER::ResumeTag);
    BATTLE_ENTITY::ResumeAll();
    GetScene().SetDimmed(false);
  }
  GPrintf("oid:{} battle Resume {}", GetOId(), pauseCount_);
}

void clsBattle::OnFightEnd() {
  SetManualSkillEnabled(false);
  // The loser may be either side. As long as its troop has another team the battle goes on, and
  // neither the win event nor end() is reached.
  if (fight_->GetLoser().GetTroop().GetNextTeam()) {
    HOOK::DoHook(HookType::NewbieFightOneOver);
    return fight_->Leave();
  }
  if (fight_->IsWonByAttackers()) DispatchEvent(EVENT_PLANET_BATTLE_WIN);
  HOOK::DoHook(HookType::NewbieFightOver);
  end();
}

void clsBattle::OnFightExit() {
  ++fightCount_;
  // The old fight still has to name the loser here, and the troop has to move on before
  // createFight reads its current team. The winning troop is not advanced.
  fight_->GetLoser().GetTroop().AddActived();
  createFight();
  scene_->SetBackground(GetFightBgPathByFightCount(fightCount_));
  showFightCount();
  fight_->ShowOn(scene_->GetFightLayer());
  nextTick(&clsBattle::enterFight);
}

void clsBattle::end() {
  const TEAM::clsTeam& winners = fight_->GetWinner();
  result_.Win = fight_->IsWonByAttackers();
  // The winners may be the defenders, so the lists are filled only for a win of the attackers and
  // stay empty after a defeat.
  if (*result_.Win) listHeroes(winners);
  for (const WARRIOR::clsWarrior* warrior : winners.GetAlives()) {
    GPrintf("alive index:{} warrior:{} {} hp:{}", warrior->GetGrid().GetIndex(), warrior->GetOId(),
            warrior->GetRole().row->Name, warrior->GetHp());
  }

  hud_->StopCountDown();
  fight_->BattleEnd();
  if (*result_.Win) EVENT::GetGlobalTarget().DispatchEvent(EVENT_BATTLE_WIN);
  // The timer carries a tag that Pause stops, so a pause also holds up the exit. If the battle is
  // left earlier, the check in Exit keeps the result from being sent twice.
  CallAfter(this, CONFIG::GetFightInfo().battleEndDelay.Value, TIMER::BATTLE_TAG, [this] { Exit(); });
}

void clsBattle::listHeroes(const TEAM::clsTeam& team) {
  for (const WarriorRef& warrior : team.GetWarriors()) {
    if (warrior->GetIsSummoned()) continue;
    // The team's list also holds the fallen, so whoever is missing from the living counts as dead.
    // Summoned warriors appear in neither list.
    const bool alive = std::ranges::find(team.GetAlives(), warrior.get()) != team.GetAlives().end();
    (alive ? result_.AliveList : result_.DeadList).push_back(warrior->GetRole().typeId);
  }
}

void clsBattle::Exit() {
  if (IsReleased()) return;
  // `result_` must be complete before the release, because listeners receive it only after the
  // scene is gone.
  result_.Background = GetFightBgPathByFightCount(fightCount_);
  Release();
  GPrintf("Battle Exit RandomSeed:{}", randomSeed_);
  DispatchEvent(EVENT_BATTLE_END, result_);
  HOOK::DoHook(HookType::ExitBattle);
}

void clsBattle::ExitAsWin() {
  result_.Win = true;
  // end() may have filled the lists already while its exit timer runs. listHeroes only appends, so
  // without clearing them each hero would be listed twice.
  result_.AliveList.clear();
  result_.DeadList.clear();
  listHeroes(attackTroop_->GetCurrentTeam());
  Exit();
}

std::shared_ptr<clsBattle> Create(std::optional<BattleId> battleId, BattleConfigId configId, TroopRef attackTroop,
                                  TroopRef defendTroop, std::optional<int64_t> seed) {
  Assert(attackTroop, "a battle needs an attacking troop");
  // One battle at a time: the one that runs ends as if the player had left it, before the new one draws or sets a
  // timer, so that the new one fights as it would alone.
  if (const std::shared_ptr<clsBattle> running = state().current) running->Exit();
  if (!defendTroop) defendTroop = createDefenders(battleId);
  if (!seed) seed = static_cast<int64_t>(TIME::GetTimeOfDay());
  GPrintf("seed:{}", *seed);
  return New<clsBattle>(std::move(battleId), configId, std::move(attackTroop), std::move(defendTroop), *seed);
}

// This leaves no gap for the setters that belong between Create and Start; a caller that needs
// them has to make the two calls itself.
std::shared_ptr<clsBattle> Start(std::optional<BattleId> battleId, BattleConfigId configId, TroopRef attackTroop,
                                 TroopRef defendTroop, std::optional<int64_t> seed) {
  const auto battle = Create(std::move(battleId), configId, std::move(attackTroop), std::move(defendTroop), seed);
  battle->Start();
  return battle;
}

// The shutdown check comes first, so that the module state is not touched while the runtime is
// being taken down.
clsBattle* GetCurrent() { return Runtime::Current().IsShuttingDown() ? nullptr : state().current.get(); }

clsBattle& Current() {
  clsBattle* battle = GetCurrent();
  Assert(battle, "no battle is running");
  return *battle;
}

const BattleRow* GetInfo(const BattleId& battleId) { return GImport<BattleTable>().GetInfo(battleId); }

const BattleConfigRow& GetConfigInfo(BattleConfigId configId) { return GImport<BattleTable>().Config.At(configId); }

const ShakeSheet& GetShakeInfo(int index) { return GImport<BattleTable>().GetShakeInfo(index); }

const std::string& GetBattleTeamId(const BattleId& battleId, int stage) {
  return GImport<BattleTable>().GetBattleTeamId(battleId, stage);
}

}  // namespace tormelix::BATTLE
