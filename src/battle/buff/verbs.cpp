/*
 * Carries out the verbs that formulas call. Each turns its formula subjects into entities and
 * hands the work on to buffs, skills, warriors, displacements, effects or the battle scene.
 * Queries answer at once, while a cast, a summon or a move only sets something going that
 * continues after the verb has returned.
 */
#include "battle/buff/verbs.h"

#include <algorithm>

#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "battle/buff/displacement.h"
#include "battle/buff/effect.h"
#include "battle/fight/battle.h"
#include "battle/fight/battle_scene.h"
#include "battle/fight/troop.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"
#include "core/import.h"
#include "core/log.h"
#include "ui/armature.h"

namespace tormelix::BUFF {
namespace {

using WARRIOR::clsWarrior;

// A summon at a team's front or back stands this many columns beyond its line.
constexpr double kBeyondLine = 0.5;

// The battle puts nothing but entities into a formula's scope.
Entity& entity(FormulaSubject& unit) { return static_cast<Entity&>(unit); }
// Null stays null, so a delegator or point that was left out passes through as such.
Entity* entity(FormulaSubject* unit) { return static_cast<Entity*>(unit); }
// The verbs that work on a body do nothing to a region or an invisible caster.
clsWarrior* body(FormulaSubject& unit) { return entity(unit).AsWarrior(); }

// Counts living warriors only, and not the one asking, so the last of a race does not find itself.
// A null team has nobody.
bool hasOtherOfRace(const TEAM::clsTeam* team, const Entity& except, int race) {
  return team && std::ranges::any_of(team->GetAlives(), [&](const clsWarrior* warrior) {
           return warrior != &except && warrior->GetRace() == static_cast<Race>(race);
         });
}

class BattleHost : public FormulaHost {
 public:
  // The method hides the free function of the same name, and without the qualifier it would call
  // itself. The same goes for PlayArmature below.
  bool GetBoolByRate(double rate) override { return BUFF::GetBoolByRate(rate); }

  // One living hero is enough. An empty list answers false, since all_of is true of nothing.
  bool GetHeroAlive(Unit& unit) override {
    return !std::ranges::all_of(entity(unit).GetTroop().GetHeroList(), &clsWarrior::GetDead);
  }

  bool GetRaceExist(Unit& unit, int race) override {
    return hasOtherOfRace(&entity(unit).GetTeam(), entity(unit), race);
  }

  bool GetEnemyRaceExist(Unit& unit, int race) override {
    return hasOtherOfRace(entity(unit).GetTeam().GetEnemyTeam(), entity(unit), race);
  }

  void PlayArmature(Unit& target, const std::string& name, const std::string& action, EffectPlace place, int loop,
                    bool ownClock) override {
    BUFF::PlayArmature(entity(target), name, action, place, loop, ownClock ? EffectClock::Own : EffectClock::Warriors);
  }

  void AttachBuff(Unit& caster, Unit* delegator, Unit& target, int buffId, SharedRecord data) override {
    Attach(entity(caster), entity(delegator), entity(target), buffId, std::move(data));
  }

  // Point and parameters are set before Cast sets the skill going. Without a param the skill keeps
  // the record that it was created with.
  void CastSkill(Unit& caster, Unit* delegator, Unit* point, int skillId, std::optional<int> grade,
                 SharedRecord param) override {
    // An id without a row ends here with a warning, before a skill is created from it.
    if (!SKILL::GetInfoByType(skillId)) return GPWarnf("skill {} has no row", skillId);
    const SkillRef skill = SKILL::Create(entity(caster), skillId, grade, entity(delegator));
    skill->SetPoint(entity(point));
    if (param) skill->GetParam() = *param;
    // With no command to stop it, it lasts until the battle ends, and so its bullets still deliver.
    skill->SetReleaseOnStop(true);
    skill->Cast();
  }

  void Stun(Unit& target, bool on, StunType type) override {
    if (clsWarrior* warrior = body(target)) warrior->Stun(on, type);
  }

  void Summon(Unit& caster, Unit& region, int roleId, int level, SummonPosition position) override {
    Entity& master = entity(caster);
    TEAM::clsTeam& team = master.GetTeam();
    const WarriorRef warrior = WARRIOR::Create(MakeBattleRole(GetTables(), roleId, level));
    warrior->SetMaster(master);
    // The grid starts from the region's position, but on the master's side and with the capacity
    // of the new warrior.
    warrior->SetGrid(
        GRID::CreateByPosition(entity(region).GetPosition(), warrior->GetInitCapacity(), master.GetCamp()));
    warrior->GetGrid().FixRow();
    warrior->SetTroop(master.GetTroop());
    // It has its place before it joins, since its joining sets off skills that measure distances.
    warrior->InitArmature();
    warrior->AddToLayer(BATTLE::Current().GetScene().GetFightLayer());
    team.AddWarrior(warrior);

    // It has appeared in the region, and walks from there.
    if (position == SummonPosition::Front) warrior->GetGrid().SetColumn(team.GetFrontLine() - kBeyondLine);
    // Columns grow from the front line toward the back, so the front spot subtracts and the back
    // spot adds: with lines at 2 and 5 the spots are 1.5 and 5.5. Any other position keeps the
    // column that came from the region.
    if (position == SummonPosition::Back) warrior->GetGrid().SetColumn(team.GetBackLine() + kBeyondLine);
    // Started last, when its column is final.
    warrior->Start();
  }

  void Interrupt(Unit& target) override {
    if (clsWarrior* warrior = body(target)) warrior->DoInterrupt();
  }

  void SetArmatureKey(Unit& target, const std::string& name, bool permanent) override {
    if (clsWarrior* warrior = body(target)) warrior->SwapArmature(name, permanent);
  }

  void SetOpacity(Unit& target, int opacity) override {
    if (clsWarrior* warrior = body(target)) warrior->GetArmature()->GetCProto().SetOpacity(opacity);
  }

  // Works on the entity and not on a body, so a region can take a hue as well.
  void SetHue(Unit& target, double hue) override { entity(target).SetShaderParam(BATTLE_ENTITY::SHADER_TYPE_HSV, hue); }

  // Factors multiply into the present scale instead of replacing it, so several can be in force
  // together. A factor of 1.5 on a scale of 2 gives 3, and 1 / 1.5 later takes it back to 2. A
  // factor of 0 could not be undone in this way. MultiTimeScale follows the same rule.
  void MultiScale(Unit& target, double factor) override {
    if (clsWarrior* warrior = body(target)) warrior->SetScale(warrior->GetScale() * factor);
  }

  void MultiTimeScale(Unit& target, double factor) override {
    if (clsWarrior* warrior = body(target)) warrior->SetTimeScale(warrior->GetTimeScale() * factor);
  }

  // Hiding also stops the unit from being a target, and showing makes it one again. A formula that
  // wants the two to differ has to call SetCanTarget after this. The second part applies to any
  // entity, with or without a body.
  void SetVisible(Unit& target, bool visible) override {
    if (clsWarrior* warrior = body(target)) warrior->GetArmature()->SetVisible(visible);
    SetCanTarget(target, visible);
  }

  void SetCanTarget(Unit& target, bool canTarget) override { entity(target).SetIsTarget(canTarget); }

  // Does nothing when there is no current battle, unlike the verbs that go through
  // BATTLE::Current() and count on one.
  void ShakeScreen(int index) override {
    if (BATTLE::clsBattle* battle = BATTLE::GetCurrent()) battle->ShakeScreen(index);
  }

  // The vector is in the warrior's own terms, and Push turns its x to suit the camp.
  void MoveBy(Unit& target, PushVector vector, double seconds) override {
    if (clsWarrior* warrior = body(target)) Push(*warrior, {vector.x, vector.y, vector.z}, seconds);
  }

  // Only a warrior can be moved, but the other end may be any entity, a region included.
  void MoveTo(Unit& target, Unit& other, double seconds, double share, const std::string& tether) override {
    if (clsWarrior* warrior = body(target)) Pull(*warrior, entity(other), seconds, share, tether);
  }

  void SetDead(Unit& target) override {
    if (clsWarrior* warrior = body(target)) warrior->DoDie(nullptr);
  }

  // A cover is hidden by its path alone, so the path must be the one that it was shown with. The
  // position matters only when showing.
  void SetBackground(const std::string& path, CoverPosition position, bool show) override {
    BATTLE::BattleScene& scene = BATTLE::Current().GetScene();
    show ? scene.ShowCover(path, position) : scene.HideCover(path);
  }
};

}  // namespace

// BattleHost has no fields: a verb works from its arguments and looks up the battle anew, so
// nothing carries over from one formula to the next.
FormulaHost& GetFormulaHost() { return ModuleState<BattleHost>(); }

}  // namespace tormelix::BUFF
