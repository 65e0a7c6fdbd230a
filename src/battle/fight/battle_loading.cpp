// How a battle comes onto the screen: a step a frame, so that the loading layer keeps moving.
#include <algorithm>

#include "battle/fight/battle.h"
#include "battle/fight/battle_scene.h"
#include "battle/fight/fight.h"
#include "battle/fight/troop.h"
#include "battle/warrior/warrior.h"
#include "core/hook.h"
#include "core/log.h"
#include "core/timer.h"

namespace tormelix::BATTLE {

// loadResource sets scene_, which is what makes a second Start fail the assertion. The hook runs
// once the loading layer is up but before any warrior has its armature, since the later steps wait
// for timers.
void clsBattle::Start() {
  Assert(!scene_ && GetCurrent() == this, "only the current battle can start, and only once");
  loadResource();
  HOOK::DoHook(HOOK::HookType::EnterBattle, *this);
}

void clsBattle::nextTick(void (clsBattle::*step)()) {
  TIMER::ObjCallOnce(this, 0, [this, step] { (this->*step)(); });
}

void clsBattle::loadResource() {
  // Asked first: a battle that has no background must fail before it covers the screen.
  const std::string background = GetFightBgPathByFightCount(fightCount_);
  scene_ = std::make_unique<BattleScene>();

  warriorsToLoad_ = attackTroop_->GetAllWarriors();
  std::ranges::copy(defendTroop_->GetAllWarriors(), std::back_inserter(warriorsToLoad_));
  // Each step takes the last element, so the list is reversed to keep its order: attackers A, B
  // and defender C are stored as C, B, A and load as A, B, C.
  std::ranges::reverse(warriorsToLoad_);
  loading_ = screens_->CreateLoading(scene_->GetScene().Canvas(SCENE::CANVAS_MAIN),
                                     static_cast<int>(warriorsToLoad_.size()), background);
  // Two empty troops go straight to the background, because loadNextWarrior calls back() and must
  // not meet an empty list.
  nextTick(warriorsToLoad_.empty() ? &clsBattle::loadBG : &clsBattle::loadNextWarrior);
}

void clsBattle::loadNextWarrior() {
  warriorsToLoad_.back()->InitArmature();
  warriorsToLoad_.pop_back();
  loading_->AddProgress(1);
  nextTick(warriorsToLoad_.empty() ? &clsBattle::loadBG : &clsBattle::loadNextWarrior);
}

// The loading layer goes only now, or the screen would be black for a frame.
void clsBattle::loadBG() {
  std::exchange(loading_, nullptr)->Dispose();
  scene_->SetBackground(GetFightBgPathByFightCount(fightCount_));
  nextTick(&clsBattle::loadUI);
}

void clsBattle::loadUI() {
  hud_ = screens_->CreateHud(scene_->GetScene().Canvas(SCENE::CANVAS_UI), *this);
  showFightCount();
  // An unset optional leaves the HUD's own default alone; simplifyForNewPlayers sets these to
  // false for early campaign progress. The HUD has to exist first.
  if (autoFightEnabled_) hud_->SetAutoFightEnabled(*autoFightEnabled_);
  if (exitBgEnabled_) hud_->SetExitBgEnabled(*exitBgEnabled_);
  if (zhenlieButtonEnabled_) hud_->SetZhenlieButtonEnabled(*zhenlieButtonEnabled_);
  GPrintf("zhenlieButtonEnabled:{}", zhenlieButtonEnabled_.value_or(true));
  if (configId_ == BATTLE_CONFIG_TIANTI) SetExitEnabled(false);
  nextTick(&clsBattle::loadFight);
}

void clsBattle::showFightCount() { hud_->SetFightCount(fightCount_, defendTroop_->GetCount()); }

void clsBattle::loadFight() {
  fight_->ShowOn(scene_->GetFightLayer());
  nextTick(&clsBattle::onLoadFinish);
}

void clsBattle::onLoadFinish() {
  loaded_ = true;
  HOOK::DoHook(HOOK::HookType::NewbieEnterBattle, *this);
  HOOK::DoHook(HOOK::HookType::NewbieEnterNotFirstBattle, *this);
  if (bossBattleFlag_) hud_->SetDamageDataEnabled(true);
  // Entering can finish the stage at once: a team without living warriors ends it inside this
  // call, so OnFightEnd may run before the music and the last hook. loaded_ is already true by
  // then.
  enterFight();
  SOUND::PlayBg(SOUND::TIANTI_BG);
  HOOK::DoHook(kLoadFinishedHook, *this);
}

void clsBattle::enterFight() { fight_->Enter(); }

}  // namespace tormelix::BATTLE
