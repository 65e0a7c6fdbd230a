// One fighting unit. Its team brings it onto the field, its commands make it run, cast, flinch and die, and between two
// of them it decides what to do next.
//
// warrior.cpp holds its skills, picture and geometry, warrior_actions.cpp what it does, and warrior_vitals.cpp its hit
// points and energy.
#pragma once

#include <optional>
#include <string>

#include "battle/battle_screens.h"
#include "battle/fight/battle_entity.h"
#include "battle/skill/skill.h"
#include "content/rules/battle_role.h"

namespace tormelix::WARRIOR {

class clsWarrior : public Entity {
 public:
  explicit clsWarrior(BattleRoleRef role);

  clsWarrior* AsWarrior() override { return this; }
  const BattleRole& GetRole() const { return *role_; }
  std::optional<double> GetAttr(Attribute attribute) const override;
  bool IsHero() const { return role_->row->CharType == CONST::CHAR_TYPE_HERO; }

  // Its footprint: columns, rows and height.
  Vector3 GetInitCapacity() const;
  GRID::clsGrid& GetGrid() { return grid_; }
  const GRID::clsGrid& GetGrid() const { return grid_; }
  void SetGrid(const GRID::clsGrid& grid) { grid_ = grid; }

  // Who summoned it; null for a team's own warriors.
  Entity* GetMaster() const { return master_; }
  void SetMaster(Entity& master) { master_ = &master; }
  bool GetIsSummoned() const { return master_ != nullptr; }

  void AddSkill(SkillRef skill) { skills_.Add(std::move(skill)); }
  const SKILL::SkillList& GetSkillByType(SkillKind type) const { return skills_.GetByType(type); }
  // Each is null when it has none. The automatic one is that whose turn it is.
  SKILL::clsBaseSkill* GetManualSkill() const { return skillAt(SKILL::TYPE_MANUAL, 0); }
  SKILL::clsBaseSkill* GetNormalSkill() const { return skillAt(SKILL::TYPE_NORMAL, 0); }
  SKILL::clsBaseSkill* GetAutoSkill() const { return skillAt(SKILL::TYPE_AUTO, autoSkillIndex_); }

  // Its picture.
  void InitArmature();
  // Takes another look, or with no name its own again, and breaks off what it is casting.
  void SwapArmature(std::string name, bool permanent);
  // It stays hidden until Start.
  void AddToLayer(engine::Node& layer);
  double GetScale() const { return scale_; }
  void SetScale(double scale);
  double GetTimeScale() const { return timeScale_; }
  void SetTimeScale(double timeScale);
  HpBarView& GetHpBar() const { return *hpBar_; }
  void UpdateScreenStatus(bool force = false) override;
  // Turns it to face the enemy.
  void UpdateOrient();

  // Within its node: the top of its head, and the height of its middle.
  engine::Vec2 GetHeadPoint() const;
  double GetCenterHeight() const;
  Point3 GetAttackPosition() override;
  Point3 GetSmittenPosition() override;
  double GetContainLength(double diffX, double diffY, double distance) const override;

  // A stage: it waits behind the field, runs in and fights, and after a win runs this many columns on.
  void PrepareToEnter();
  void Start();
  void Leave(double columns);

  COMMAND_MANAGER::clsCommandManager& GetCommandManager() const { return *commandManager_; }
  // Chooses its next command.
  void DoSeek();
  // Does nothing unless its manual skill is ready and full.
  void ManualCast();
  void DoAutoCast(SKILL::clsBaseSkill& skill) override;
  void DoInterrupt();
  void DoSmitten() override;
  void DoIdle();
  void DoWin();
  // `source` is null when nobody is to be credited.
  void DoDie(Entity* source);
  void DoRevive(double rate);
  // Stuns may overlap: it acts again when each has been lifted.
  void Stun(bool enabled, StunType type = StunType::Default);

  void DoHarm(const HpChange& damage, Entity& source) override;
  void DoHelp(const HpChange& heal) override;
  // It passes a gain on to its manual skill and its troop's star skills, and gains nothing while it is silenced.
  void SetMp(double mp) override;

  void OnMpChanged(double change) override;
  void OnUnhit() override;
  void OnMiss() override;
  void OnResist() override;
  void OnInterrupt() override;
  void OnBuffAttached(const BUFF::clsBuff& buff) override { onBuffChanged(buff); }
  void OnBuffRemoved(const BUFF::clsBuff& buff) override { onBuffChanged(buff); }
  void OnBulletTimeStart() override;
  void OnBulletTimeEnd() override;

 private:
  void Init() override;
  void OnRelease() override;
  Box GenBoundingBox() override { return Box::Standing(GetPosition(), grid_.GetCapacity()); }

  SKILL::clsBaseSkill* skillAt(SkillKind type, size_t index) const;
  void forgetTargets();
  // Answers the armature that it replaces.
  ArmatureRef setArmature(const std::string& name);
  void initPosition();
  Point3 pictureCenter();

  // Those of the type that it uses in this stage.
  std::vector<SKILL::clsBaseSkill*> dueSkills(SkillKind type) const;
  // Answers whether it took a command to do so.
  bool useOpeningSkill(SKILL::clsBaseSkill& skill);
  void runCast(SKILL::clsBaseSkill& skill, bool manual = false);
  // Each of these answers whether it has run a command.
  bool tryAdvance();
  bool tryStandSkills();
  bool tryAutoSkill();
  bool tryNormalAttack();
  void updateOnLeave();
  void onBuffChanged(const BUFF::clsBuff& buff);
  void updateManualButton();

  void castOnHpChange(SkillKind type, Entity& point, std::string_view key, double amount);

  const BattleRoleRef role_;
  GRID::clsGrid grid_;
  Entity* master_ = nullptr;
  SKILL::SkillBook skills_;
  size_t autoSkillIndex_ = 0;
  bool hasStarted_ = false;
  std::vector<SKILL::clsBaseSkill*> pendingStandSkills_;
  std::shared_ptr<COMMAND_MANAGER::clsCommandManager> commandManager_;
  std::vector<std::shared_ptr<COMMAND::clsBase>> stunCommands_;

  std::string armatureName_;
  double scale_ = 1;
  double timeScale_ = 1;
  std::shared_ptr<HpBarView> hpBar_;
  // The smitten position, with the position that it was worked out for.
  std::optional<std::pair<Point3, Point3>> smittenCache_;
};

WarriorRef Create(BattleRoleRef role);

// How far a warrior moves in a frame, at so many cells a second.
double StepAtSpeed(double speed);

}  // namespace tormelix::WARRIOR
