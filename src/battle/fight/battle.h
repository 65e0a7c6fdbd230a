// One fight between two troops, stage after stage, on a scene of its own. The same troops, seed, screen shape and taps
// give the same battle, frame by frame.
//
//   const auto battle = BATTLE::Create(battleId, BATTLE::BATTLE_CONFIG_CHART, troop);
//   AddEventListener(*battle, BATTLE::EVENT_BATTLE_END, [this](const BattleResult& result) { ... });
//   battle->Start();
#pragma once

#include <optional>
#include <string>

#include "battle/battle_screens.h"
#include "battle/fight/battle_result.h"
#include "content/tables/battle_table.h"
#include "core/hook_types.h"
#include "core/object.h"
#include "ui/sound.h"

namespace tormelix::BATTLE {

class BattleScene;

using BattleConfigId::BATTLE_CONFIG_BLACKHOLE;
using BattleConfigId::BATTLE_CONFIG_CHART;
using BattleConfigId::BATTLE_CONFIG_COLONY;
using BattleConfigId::BATTLE_CONFIG_DEV;
using BattleConfigId::BATTLE_CONFIG_DIPPER;
using BattleConfigId::BATTLE_CONFIG_TIANTI;
using BattleConfigId::BATTLE_CONFIG_TRIAL;
using BattleConfigId::BATTLE_CONFIG_ZODIAC;

// On the battle, after its release and the pop of its scene: only the listeners of other owners hear it.
inline constexpr EventType<BattleResult> EVENT_BATTLE_END{"EVENT_BATTLE_END"};
// On the battle, as the attackers win its last stage.
inline constexpr EventType<> EVENT_PLANET_BATTLE_WIN{"Conversation.PlanetBattle.Win"};
// On the global target.
using SOUND::EVENT_BATTLE_WIN;

// With the battle, once its first stage has entered.
inline constexpr HOOK::Hook<clsObject&> kLoadFinishedHook{"HandleFuncWhenBattleLoadFinished"};

class clsBattle : public clsObject {
 public:
  clsBattle(std::optional<BattleId> typeId, BattleConfigId configId, TroopRef attackTroop, TroopRef defendTroop,
            int64_t seed);
  ~clsBattle() override;

  // Between Create and Start.
  void SetFightBgMap(std::vector<int> backgrounds) { fightBgMap_ = std::move(backgrounds); }
  // The HUD then counts the damage dealt in place of the stages.
  void SetBossBattleFlag(bool boss) { bossBattleFlag_ = boss; }
  void SetAutoFightEnabled(bool enabled) { autoFightEnabled_ = enabled; }
  void SetExitBgEnabled(bool enabled) { exitBgEnabled_ = enabled; }
  void SetZhenlieButtonEnabled(bool enabled) { zhenlieButtonEnabled_ = enabled; }
  // In place of those of Service<BattleScreens>().
  void SetScreens(std::shared_ptr<BattleScreens> screens) { screens_ = std::move(screens); }

  // Pushes the scene and loads, a step a frame; then the first stage enters.
  void Start();
  // Pauses are counted. Only what is in bullet time moves on.
  void Pause();
  void Resume();
  // At any time; before the end the result has no `Win`.
  void Exit();
  // Exits at once as a win of the attacking team in the field, its living and fallen heroes listed.
  void ExitAsWin();

  // These also answer after the end.
  const std::optional<BattleId>& GetTypeId() const { return typeId_; }
  BattleConfigId GetConfigId() const { return configId_; }
  const BattleConfigRow& GetConfigInfo() const;
  int64_t GetRandomSeed() const { return randomSeed_; }
  int GetFightCount() const { return fightCount_; }
  std::string GetFightBgPathByFightCount(int fightCount) const;
  const BattleResult& GetResult() const { return result_; }
  const DamageInfoMap& GetDamageInfoMap() const { return result_.DamageInfoMap; }
  bool HasLoaded() const { return loaded_; }
  int GetPauseCount() const { return pauseCount_; }

  TROOP::clsTroop& GetAttackTroop() const { return *attackTroop_; }
  TROOP::clsTroop& GetDefendTroop() const { return *defendTroop_; }
  FIGHT::clsFight& GetFight() const { return *fight_; }
  // Null until the first fight is made.
  FIGHT::clsFight* IfFight() const { return fight_.get(); }
  // Throws before Start.
  BattleScene& GetScene() const;
  BattleScreens& GetScreens() const { return *screens_; }
  // Until the HUD has loaded, one that shows nothing.
  HudView& GetUILayer() const { return *hud_; }

  void SetExitEnabled(bool enabled) { hud_->SetExitEnabled(enabled); }
  void SetManualSkillEnabled(bool enabled) { hud_->SetManualSkillEnabled(enabled); }
  void ShakeScreen(int index);

  // For the stage and its warriors.
  void OnFightEnd();
  void OnFightExit();
  void UpdateDamageInfo(double amount, Entity& source) { CreditDamage(result_.DamageInfoMap, amount, source); }
  // Damage taken by the defenders.
  void MarkHarm(double amount);

 private:
  void Init() override;
  void OnRelease() override;

  void setUpTroops();
  void createFight();
  void simplifyForNewPlayers();

  void nextTick(void (clsBattle::*step)());
  void loadResource();
  void loadNextWarrior();
  void loadBG();
  void loadUI();
  void loadFight();
  void onLoadFinish();
  void showFightCount();
  void enterFight();

  void end();
  void listHeroes(const TEAM::clsTeam& team);

  const std::optional<BattleId> typeId_;
  const BattleConfigId configId_;
  const TroopRef attackTroop_;
  const TroopRef defendTroop_;
  const int64_t randomSeed_;
  std::vector<int> fightBgMap_;
  bool bossBattleFlag_ = false;
  std::optional<bool> autoFightEnabled_;
  std::optional<bool> exitBgEnabled_;
  std::optional<bool> zhenlieButtonEnabled_;

  std::shared_ptr<FIGHT::clsFight> fight_;
  int fightCount_ = 1;
  int pauseCount_ = 0;
  bool loaded_ = false;
  BattleResult result_;

  std::unique_ptr<BattleScene> scene_;
  std::shared_ptr<BattleScreens> screens_;
  std::shared_ptr<LoadingView> loading_;
  std::shared_ptr<HudView> hud_;
  std::vector<WARRIOR::clsWarrior*> warriorsToLoad_;  // The next is at the back.
};

// The new battle is the current one; one that was running has ended without a result. Without a defending troop the
// teams of the battle's row defend; without a seed the clock gives one; without a battle id the caller must set the
// backgrounds.
std::shared_ptr<clsBattle> Create(std::optional<BattleId> battleId, BattleConfigId configId, TroopRef attackTroop,
                                  TroopRef defendTroop = nullptr, std::optional<int64_t> seed = {});
std::shared_ptr<clsBattle> Start(std::optional<BattleId> battleId, BattleConfigId configId, TroopRef attackTroop,
                                 TroopRef defendTroop = nullptr, std::optional<int64_t> seed = {});

// Null when there is none, and from the moment that it begins to be released.
clsBattle* GetCurrent();
// For code that only runs inside a battle; throws otherwise.
clsBattle& Current();

// Null for an id without a row.
const BattleRow* GetInfo(const BattleId& battleId);
const BattleConfigRow& GetConfigInfo(BattleConfigId configId);
const ShakeSheet& GetShakeInfo(int index);
// Stages count from 1, or from the end when negative.
const std::string& GetBattleTeamId(const BattleId& battleId, int stage = -1);

}  // namespace tormelix::BATTLE
