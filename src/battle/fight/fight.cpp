/*
 * Runs one stage: links the two teams, lets them enter, and ends once, either when a team reports
 * that all are dead or when the timer runs out. Afterwards comes Leave, which releases the fight
 * after a delay, or BattleEnd, which lets the winners celebrate.
 */
#include "battle/fight/fight.h"

#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "battle/frame_timer.h"
#include "battle/skill/base_skill.h"
#include "battle/skill/bullet.h"
#include "battle/warrior/warrior.h"
#include "core/config.h"

namespace tormelix::FIGHT {

void clsFight::Init() {
  clsObject::Init();
  attackTeam_.JoinFight(*this, defendTeam_);
  defendTeam_.JoinFight(*this, attackTeam_);
}

void clsFight::ShowOn(engine::Node& layer) {
  attackTeam_.AddToLayer(layer);
  defendTeam_.AddToLayer(layer);
}

void clsFight::Enter() {
  attackTeam_.Enter();
  defendTeam_.Enter();
  // A team without warriors has lost already.
  if (end_) return;
  enableStarSkills(true);
  // Running out of time sets no failed team, so IsWonByAttackers is false and the defenders win.
  CallAfter(this, kStageSeconds, TIMER::BATTLE_TAG, [this] { End(); });
  battle_.GetUILayer().StartCountDown(kStageSeconds);
}

void clsFight::OnAllDead(TEAM::clsTeam& team) {
  if (end_) return;
  // Must be set before End, since battle_ hears of the end from inside that call.
  failedTeam_ = &team;
  End();
}

void clsFight::End() {
  // Set before the warriors go idle: a death during that loop reaches OnAllDead, which then
  // returns without changing the outcome.
  if (std::exchange(end_, true)) return;
  enableStarSkills(false);
  for (const TEAM::clsTeam* team : {&attackTeam_, &defendTeam_}) {
    // Going idle ends buffs, and the end of a buff may kill.
    for (WARRIOR::clsWarrior* warrior : TEAM::WarriorList(team->GetAlives())) warrior->DoIdle();
  }
  BULLET_ENTITY::ClearAll();
  battle_.OnFightEnd();
}

void clsFight::Leave() {
  GetWinner().Leave();
  CallAfter(this, CONFIG::GetFightInfo().fightLeaveTime.Value, TIMER::BATTLE_TAG, [this] {
    attackTeam_.RemoveFromStage();
    defendTeam_.RemoveFromStage();
    battle_.OnFightExit();
    Release();
  });
}

void clsFight::BattleEnd() {
  GetWinner().DoWin();
  TIMER::ObjRemoveAllTimers(this);
}

void clsFight::enableStarSkills(bool enabled) {
  for (const SkillRef& skill : attackTeam_.GetTroop().GetSkillByType(SKILL::TYPE_MANUAL)) skill->SetEnabled(enabled);
}

std::shared_ptr<clsFight> Create(TEAM::clsTeam& attackTeam, TEAM::clsTeam& defendTeam, BATTLE::clsBattle& battle) {
  return New<clsFight>(attackTeam, defendTeam, battle);
}

}  // namespace tormelix::FIGHT
